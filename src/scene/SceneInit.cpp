// CMainFrame::InitScene: the scene set-up after the device is made: the title and the editor
// screen's containers. The items page's model follows the first frame (BuildModelOnce): nothing
// before that page shows it, and the first frame comes sooner without it. Without a device there
// is nothing to set up.
#include "MainFrame.h"
#include "StartupTrace.h"

void CMainFrame::InitScene()
{
    if (!m_device)
    {
        return;
    }
    InitTitle();
    TraceStartupStep("title");
    BuildScreen();
    TraceStartupStep("screen");
}

void CMainFrame::BuildModelOnce()
{
    // Tried once: a model that cannot be read is not read again every frame.
    if (m_device && !m_modelTried)
    {
        m_modelTried = true;
        m_model.Build(m_device); // without a model the items page shows none
    }
}
