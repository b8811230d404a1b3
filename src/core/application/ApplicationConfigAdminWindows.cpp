#include "core/application/ApplicationConfigAdminWindows.h"

#include "core/application/PompeMessages.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/PersistanceParametresApplicatif.h"

TApplicationConfigAdminWindows::TApplicationConfigAdminWindows(
    const QString &ANomApplication, const QString &AParametres,
    const TPtr<IInformationApplication> &AInformation, const TPtr<IContexteExecution> &AContexte)
    : TApplicationOrlekVcl(AInformation, AContexte), FNomApplication(ANomApplication),
      FParametres(AParametres) {}

void TApplicationConfigAdminWindows::Initialize() {
    TApplicationOrlekVcl::Initialize();
    if (FParametres.isEmpty()) {
        FParam = TypeParamConfigAdminWindows();
        FParam.Affichages = TypeAffichagesConfigAdminWindows::Plein();
        FParam.Titre = FNomApplication.isEmpty() ? Nom() : FNomApplication;
    } else {
        FParam = TypeParamConfigAdminWindows::DepuisTexte(FParametres);
    }
    // The skin manager has no counterpart without windows.
    if (const TPtr<IGestionMessageSimple> gestion = CreerGestionMessageSimple()) {
        // The program may have put a stack in place before the application: the handler
        // goes on top of it rather than clashing with it.
        TPtr<IPileGestionMessageSimple> pile;
        if (TryGetExtension(pile)) {
            pile->Empiler(gestion);
            FGestionMessages = gmEmpilee;
        } else {
            pile = TPtr<IPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(gestion).get());
            TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                               TPtr<IInterface>(pile.get()));
            FGestionMessages = gmPileEnregistree;
        }
    }
    TPtr<IDossierSpecial> dossier;
    TPtr<IListePersistanceParametresApplicatif> liste;
    if (FParam.SignalementSvcMiseAJour && TryGetExtension(dossier) && TryGetExtension(liste))
        liste->Ajouter(TPtr<IPersistanceParametresApplicatif>(
            Creer<TPersistanceParametresApplicatif>(dossier, NDS_Application).get()));
}

void TApplicationConfigAdminWindows::Finalize() {
    // The parameter file goes with the application's list.
    TPtr<IPileGestionMessageSimple> pile;
    if (FGestionMessages == gmEmpilee && TryGetExtension(pile)) pile->Depiler();
    if (FGestionMessages == gmPileEnregistree)
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    FGestionMessages = gmAucune;
    TApplicationOrlekVcl::Finalize();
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
