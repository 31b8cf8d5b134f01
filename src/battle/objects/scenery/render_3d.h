// The renderer that the 3D scenery kinds hold. The game has no meshes, so it draws nothing.
#pragma once

class CXRender3D {
public:
    void CreateAnimation3D() {}
    void SetMeshID(int) {}
};
