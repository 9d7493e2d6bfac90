#pragma once

// The field-task classes that fill the exchange objects through their
// protected members.
#define FEM_TASK_FRIENDS \
    friend class CFEMTask; \
    friend class CFEMTaskES; \
    friend class CFEMTaskESPlane2; \
    friend class CFEMTaskESPlane3; \
    friend class CFEMTaskESPlane4; \
    friend class CFEMTaskESAxisym2; \
    friend class CFEMTaskESAxisym3; \
    friend class CFEMTaskMS; \
    friend class CFEMTaskMSPlane; \
    friend class CFEMTaskComplex; \
    friend class CFEMTaskComplex2; \
    friend class CFEMTaskComplex3; \
    friend class CFEMTaskComplex4; \
    friend class CFEMContourBuilder; \
    friend class CFEMSurfaceBuilder;
