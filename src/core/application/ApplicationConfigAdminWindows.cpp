#include "core/application/ApplicationConfigAdminWindows.h"

#include "core/application/PompeMessages.h"

TApplicationConfigAdminWindows::TApplicationConfigAdminWindows(const QString &ANomApplication,
                                                               const QString &AParametres,
                                                               const TPtr<IInformationApplication> &AInformation,
                                                               const TPtr<IContexteExecution> &AContexte)
    : TApplicationOrlekVcl(AInformation, AContexte), FNomApplication(ANomApplication), FParametres(AParametres) {}

void TApplicationConfigAdminWindows::Initialize() {
    TApplicationOrlekVcl::Initialize();
    if (FParametres.isEmpty()) {
        FParam = TypeParamConfigAdminWindows();
        FParam.Affichages = TypeAffichagesConfigAdminWindows::Plein();
        FParam.Titre = FNomApplication.isEmpty() ? Nom() : FNomApplication;
    } else {
        FParam = TypeParamConfigAdminWindows::DepuisTexte(FParametres);
    }
}

std::unique_ptr<TFrameConfigAdminWindows> TApplicationConfigAdminWindows::CreerFrame() {
    return std::make_unique<TFrameConfigAdminWindows>();
}

void TApplicationConfigAdminWindows::LancerApplication() {
    FFrame = CreerFrame();
    if (!FFrame->Initialiser(FParam)) TPompeMessages::Courante()->DemanderFin();
}

void TApplicationConfigAdminWindows::TerminerApplication() {
    FFrame.reset();
    TApplicationOrlekVcl::TerminerApplication();
}
