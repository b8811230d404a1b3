/*
 * Starts the users layer and manages the life of the application's users base and rights objects.
 * The base's manager is not kept in a variable here: it sits in the process-wide extension
 * dictionary, and both opening and closing find it there by interface. Registering and withdrawing
 * the rights mirror each other, in opposite order.
 */
#include "users/Users.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/CouchesDemarrees.h"
#include "core/socle/Exceptions.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/droits/DroitDeTav.h"
#include "users/droits/UtilisateurConnecteBase.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"
#include "users/initialisation/InstanciateurBaseUTIVuzDodudadiv.h"

TAV_RESSOURCE(Users, RS_ProblemeFichierProfils, "Problème sur le fichier des profils utilisateurs")

namespace {
// The one list of identifiers the manager is registered under. Opening and closing both use it, so
// an interface added here is also withdrawn.
const QList<TGUID> &InterfacesGestionBaseUtilisateurs() {
    static const QList<TGUID> guids{IGestionBaseUtilisateurs::IID,
                                    IGestionNetBaseUtilisateurs::IID};
    return guids;
}
} // namespace

void InitialiserUsers() {
    // The batch treatments and the base files below ask for the connected user by interface.
    TUtilisateurConnecteBase::Enregistrer();
    DeclarerCoucheDemarree(QStringLiteral("users"));
}

void EnregistrerDroitsApplication() {
    TInitialisationDroitBUDeVUZ::Enregistrer();
    TDroitDeTav::Enregistrer();
}

void RetirerDroitsApplication() {
    // The rights object goes with its last reference, and its access provider leaves the
    // global events' invoker then.
    TDroitDeTav::Retirer();
    TInitialisationDroitBUDeVUZ::Retirer();
}

void OuvrirBaseUtilisateursApplication(const TPtr<IInformationApplication> &AContexte,
                                       const QString &ADossier) {
    TPtr<IGestionBaseUtilisateurs> existante;
    // A manager already registered is kept, whatever folder this call names.
    if (DonnerGestionBaseUtilisateurs(existante)) return;
    // The single seat's: its own product only, no school staff rows, the file shared.
    const TPtr<TInstanciateurBaseUTIVuzDodudadiv> instanciateur =
        Creer<TInstanciateurBaseUTIVuzDodudadiv>(AContexte, false, PKV_TAV, uint16_t(0), false);
    const TPtr<TGestionBaseUtilisateurs> gestion = Creer<TGestionBaseUtilisateurs>(
        TPtr<IInstanciateurBase>(instanciateur.get()), ADossier, NomFichierBaseUtilisateurs());
    // The base is opened before it is registered, so a manager whose opening failed is never found
    // by others; it is freed here before the error goes up.
    try {
        gestion->Ouvrir();
    } catch (const Exception &e) {
        gestion->Free();
        throw Exception(ChargerChaineRessourceTraduite(Users_RS_ProblemeFichierProfils) + u'\n' +
                        e.Message());
    }
    TSingletonDictionnaireExtensions::AjouterExtensions(
        InterfacesGestionBaseUtilisateurs(),
        TPtr<IInterface>(static_cast<IGestionBaseUtilisateurs *>(gestion.get())));
}

void FermerBaseUtilisateursApplication() {
    TPtr<IGestionBaseUtilisateurs> gestion;
    if (!DonnerGestionBaseUtilisateurs(gestion)) return;
    // The local reference keeps the manager alive while its registrations go, so it can still be
    // freed afterwards.
    for (const TGUID &g : InterfacesGestionBaseUtilisateurs())
        TSingletonDictionnaireExtensions::SupprimerExtension(g);
    if (auto *g = dynamic_cast<TGestionBaseUtilisateurs *>(gestion.get())) g->Free();
}
