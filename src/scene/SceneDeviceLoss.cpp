// CMainFrame and a lost device: every frame looks at the device's state; while it is lost nothing
// is drawn and a timer wakes the idle loop about every 100 ms for another look. A device that can
// be reset is reset, with each owner's default-pool objects given back before and made again
// after; one that cannot (gone, hung, or its Reset refused) is replaced by a new device on the same
// window, with everything that lived on it made again. The document, page, controls and typed
// text are never touched.
#include "MainFrame.h"

#include "ComRelease.h"

namespace
{
constexpr UINT_PTR DEVICE_POLL_TIMER = 1;
constexpr UINT DEVICE_POLL_MS = 100;

constexpr wchar_t NO_NEW_DEVICE_FORMAT[] =
    L"显示设备丢失后无法重新创建 Direct3D 设备（错误 0x%08lX），编辑画面暂时无法显示。编辑内容仍在，"
    L"可按 F12 保存；程序会继续尝试恢复显示。";
} // namespace

bool CMainFrame::RenderIdleFrame()
{
    RenderFrame();
    return !m_deviceLost;
}

void CMainFrame::PaintFrame()
{
    if (m_inFrame || m_deviceLost)
    {
        ShowLastFrame();
        return;
    }
    RenderFrame();
}

LRESULT CMainFrame::OnTimer(WPARAM wParam, LPARAM lParam)
{
    // The poll timer only wakes the message loop; its idle call looks at the device.
    if (wParam == DEVICE_POLL_TIMER)
    {
        return 0;
    }
    return CFrameWndEx::WindowProc(WM_TIMER, wParam, lParam);
}

HRESULT CMainFrame::DeviceState(HRESULT reported) const
{
    return m_deviceStateSeam != D3D_OK ? m_deviceStateSeam : reported;
}

// True when a frame can be drawn now; otherwise the device is lost (or there is none).
bool CMainFrame::IsDeviceReady()
{
    if (!m_deviceLost)
    {
        if (!m_device)
        {
            return false;
        }
        if (DeviceState(m_device->TestCooperativeLevel()) == D3D_OK)
        {
            return true;
        }
        EnterDeviceLost();
    }
    return RecoverDevice();
}

void CMainFrame::EnterDeviceLost()
{
    m_deviceLost = true;
    SetTimer(m_hWnd, DEVICE_POLL_TIMER, DEVICE_POLL_MS, nullptr);
}

// One look at a lost device: still lost, reset, or replaced. After a loss reported by the present
// step the device is reset even when it already says it is fine.
bool CMainFrame::RecoverDevice()
{
    bool recovered = false;
    if (!m_device)
    {
        recovered = ReplaceDevice(); // none could be made at the last look
    }
    else
    {
        const HRESULT state = DeviceState(m_device->TestCooperativeLevel());
        if (state == D3DERR_DEVICELOST)
        {
            return false;
        }
        InvalidateDeviceObjects();
        recovered = state == D3D_OK || state == D3DERR_DEVICENOTRESET ? ResetDevice() : ReplaceDevice();
    }
    if (recovered)
    {
        KillTimer(m_hWnd, DEVICE_POLL_TIMER);
        m_deviceLost = false;
    }
    return recovered;
}

// Every default-pool object is given back already. A device whose Reset failed is not reset
// again (Wine 8 crashes on that); it is replaced.
bool CMainFrame::ResetDevice()
{
    D3DPRESENT_PARAMETERS parameters = m_presentParameters;
    if (FAILED(m_device->Reset(&parameters)))
    {
        ++m_failedResets;
        return ReplaceDevice();
    }
    ++m_deviceResets;
    CreateDeviceObjects();
    return true;
}

// A new device on the same window, as at start-up; what lived on the old one is made again on it.
bool CMainFrame::ReplaceDevice()
{
    if (m_device)
    {
        DetachDeviceObjects();
        ReleaseCom(m_device);
    }
    const HRESULT result = CreateSceneDevice();
    if (FAILED(result))
    {
        ShowDeviceError(NO_NEW_DEVICE_FORMAT, result);
        return false;
    }
    ++m_deviceReplacements;
    AttachDeviceObjects();
    CreateDeviceObjects();
    if (m_deviceErrorShown)
    {
        ShowStatusMessage(L"");
        m_deviceErrorShown = false;
    }
    return true;
}

// The default pool: the containers' quads and text textures (fonts and sprites are told), the
// title, the model's drawn mesh, and the copy the view is drawn from.
void CMainFrame::InvalidateDeviceObjects()
{
    for (CRVDXGui* gui : {&m_commonGui, &m_mainPageGui, &m_characterPageGui, &m_itemsPageGui})
    {
        gui->InvalidateDeviceObjects();
    }
    ReleaseCom(m_titleMesh);
    m_model.InvalidateDeviceObjects();
    ReleaseCom(m_presentCopy);
}

void CMainFrame::CreateDeviceObjects()
{
    for (CRVDXGui* gui : {&m_commonGui, &m_mainPageGui, &m_characterPageGui, &m_itemsPageGui})
    {
        gui->CreateDeviceObjects();
    }
    InitTitle();
    m_model.CreateDeviceObjects();
    CreatePresentCopy();
    SetSceneStates();
}

// Everything else made on the device: the containers' images (and the cache sharing them), fonts
// and sprites, and the model.
void CMainFrame::DetachDeviceObjects()
{
    for (CRVDXGui* gui : {&m_commonGui, &m_mainPageGui, &m_characterPageGui, &m_itemsPageGui})
    {
        gui->DetachDevice();
    }
    m_images.Release();
    m_model.ReleaseAll();
}

void CMainFrame::AttachDeviceObjects()
{
    for (CRVDXGui* gui : {&m_commonGui, &m_mainPageGui, &m_characterPageGui, &m_itemsPageGui})
    {
        gui->AttachDevice(m_device);
    }
    m_modelTried = false; // built again after the next frame, as at start-up
}
