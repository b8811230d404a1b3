#pragma once

#include "core/application/ApplicationOrlekVcl.h"
#include "core/application/FrameConfigAdminWindows.h"
#include "core/objets/MessageSimple.h"

#include <memory>

// The administration tool that the family's programs start with a parameter string (the
// text form of TypeParamConfigAdminWindows). A malformed string is reported at
// initialisation and no window opens; with no tab to show the tool ends at once. With
// SignalementSvcMiseAJour the program's parameter file is kept in the application's list.
class TApplicationConfigAdminWindows : public TApplicationOrlekVcl {
public:
    // ANomApplication is the executable's file name, the title when no parameter is given.
    TApplicationConfigAdminWindows(const QString &ANomApplication, const QString &AParametres,
                                   const TPtr<IInformationApplication> &AInformation = nullptr,
                                   const TPtr<IContexteExecution> &AContexte = nullptr);

    void Initialize() override;
    void Finalize() override;
    void LancerApplication() override;
    void TerminerApplication() override;

    const TypeParamConfigAdminWindows &Param() const { return FParam; }
    TFrameConfigAdminWindows *Frame() const { return FFrame.get(); }

protected:
    // The window's frame; the windows layer gives it its drawing.
    virtual std::unique_ptr<TFrameConfigAdminWindows> CreerFrame();
    // The message boxes the windows layer draws; empty leaves the messages to the handler
    // already in place.
    virtual TPtr<IGestionMessageSimple> CreerGestionMessageSimple() { return {}; }

private:
    QString FNomApplication;
    QString FParametres;
    TypeParamConfigAdminWindows FParam;
    std::unique_ptr<TFrameConfigAdminWindows> FFrame;
    // How the handler was put in place, so that Finalize undoes only that.
    enum { gmAucune, gmEmpilee, gmPileEnregistree } FGestionMessages = gmAucune;
};
