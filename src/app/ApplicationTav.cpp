/*
 * Wraps the inherited application life cycle with the program's own steps: its rights are
 * registered and withdrawn around initialization, and the users base is opened after the inherited
 * launch and closed before the inherited termination. Status messages are resource strings written
 * to stderr.
 */
#include "app/ApplicationTav.h"

#include "app/InformationApplicationVuz.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "users/Users.h"

#include <cstdio>

TAV_RESSOURCE(ApplicationTav, RS_BoucleEnCours,
              "Tav : boucle principale en cours (Ctrl+C ou SIGTERM pour l'arrêter).")
TAV_RESSOURCE(ApplicationTav, RS_Arret, "Tav : arrêt.")

namespace {
void Ecrire(const QString &ATexte) {
    std::fputs((ATexte + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}
} // namespace

void TApplicationTav::Initialize() {
    TApplicationOrlekVcl::Initialize();
    if (FCompteurInitialisations == 1) EnregistrerDroitsApplication();
}

void TApplicationTav::Finalize() {
    // Mirrors Initialize: the count is tested before the inherited call here, after it there, so
    // the rights are touched only at count 1.
    if (FCompteurInitialisations == 1) RetirerDroitsApplication();
    TApplicationOrlekVcl::Finalize();
}

void TApplicationTav::LancerApplication() {
    TApplicationOrlekVcl::LancerApplication();
    try {
        OuvrirBaseUtilisateursApplication(GetExtension<IInformationApplication>(),
                                          DossierDonnees());
    } catch (...) {
        // The chain shows the message and ends the loop; the exit code tells a script.
        DefinirCodeSortie(1);
        throw;
    }
    // Reached only when the users base has opened, since a failure is rethrown above.
    Ecrire(ChargerChaineRessourceTraduite(ApplicationTav_RS_BoucleEnCours));
}

void TApplicationTav::TerminerApplication() {
    Ecrire(ChargerChaineRessourceTraduite(ApplicationTav_RS_Arret));
    FermerBaseUtilisateursApplication();
    TApplicationOrlekVcl::TerminerApplication();
}

QString TApplicationTav::DossierDonnees() {
    // OptionDossierCreer asks for the folder to be created, so a first run can open its base
    // there.
    return GetExtension<IDossierSpecial>()->GetDossier(RacineDonneesCommunes, NDS_AppliVersionnee,
                                                       OptionDossierCreer, QString());
}

TPtr<IInformationApplication> CreerInformationApplicationTav() {
    return TPtr<IInformationApplication>(Creer<TInformationApplicationVuz>(PKV_TAV, 0).get());
}
