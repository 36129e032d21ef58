// CDirect3DStarter: the Direct3D object made on a thread of its own. Direct3DCreate9 is the
// longest single step of start-up (under Wine it brings up OpenGL and probes the adapter) and
// needs no window, so it runs while the frame window is made and shown.
#pragma once

#include <d3d9.h>

#include <thread>

class CDirect3DStarter
{
public:
    CDirect3DStarter() = default;
    ~CDirect3DStarter();
    CDirect3DStarter(const CDirect3DStarter&) = delete;
    CDirect3DStarter& operator=(const CDirect3DStarter&) = delete;

    // Starts making the object; without a thread it is made when it is taken.
    void Begin();
    // Waits for the object begun, or makes one now, and hands it over (null when Direct3D 9 is
    // missing); the caller releases it.
    IDirect3D9* Take();

private:
    std::thread m_thread;
    IDirect3D9* m_d3d = nullptr; // written by the thread, read once it has ended
};
