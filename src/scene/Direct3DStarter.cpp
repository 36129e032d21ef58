// CDirect3DStarter: Direct3DCreate9 on a thread of its own, taken once it is done.
#include "Direct3DStarter.h"

#include "ComRelease.h"

#include <system_error>
#include <utility>

CDirect3DStarter::~CDirect3DStarter()
{
    // An object nobody took (the frame was never shown) is released here.
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    ReleaseCom(m_d3d);
}

void CDirect3DStarter::Begin()
{
    if (m_thread.joinable() || m_d3d)
    {
        return;
    }
    try
    {
        m_thread = std::thread([this] { m_d3d = Direct3DCreate9(D3D_SDK_VERSION); });
    }
    catch (const std::system_error&)
    {
        // No thread: Take makes the object itself.
    }
}

IDirect3D9* CDirect3DStarter::Take()
{
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    else if (!m_d3d)
    {
        m_d3d = Direct3DCreate9(D3D_SDK_VERSION);
    }
    return std::exchange(m_d3d, nullptr);
}
