#pragma once

#include "core/objets/ObjetInterfacable.h"

// The application's access mode for its open base: one per application, in the process
// extension registry.
struct IModeAccesApplication : IInterface {
    TAV_GUID("{0E7B5C29-3D84-4A61-9F2E-B8C1D6A4E375}")
    // The base is worked on read only.
    virtual bool EstEnConsultation() = 0;
    // The base was opened in consultation at the user's choice.
    virtual bool GetConsultationDemandee() = 0;
    virtual void SetConsultationDemandee(bool ADemandee) = 0;

protected:
    ~IModeAccesApplication() = default;
};

// The mode of a program whose only reason for consultation is the user's choice.
class TModeAccesApplication : public TObjetInterfacable, public IModeAccesApplication {
    TAV_INTERFACES(TModeAccesApplication, TObjetInterfacable, IModeAccesApplication)
    TAV_CLASSE(TModeAccesApplication, TObjetInterfacable)
public:
    TModeAccesApplication() : TObjetInterfacable(true) {}
    bool EstEnConsultation() override { return FConsultationDemandee; }
    bool GetConsultationDemandee() override { return FConsultationDemandee; }
    void SetConsultationDemandee(bool ADemandee) override { FConsultationDemandee = ADemandee; }

private:
    bool FConsultationDemandee = false;
};

// The registered mode; nil when the application registered none.
TPtr<IModeAccesApplication> ModeAccesApplication();
// False without a registered mode.
bool ApplicationEnConsultation();
