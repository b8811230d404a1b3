#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/ProxyServiceInvocable.h"
#include "core/systeme/LanguesPreferees.h"
#include "data/transactions/TransactionBase.h"
#include "users/contrats/UtilisateurConnecte.h"

#include <QByteArray>

#include <cstdint>

class TBaseXi;
class TNetBase;

// What a remote call carries beside its parameters. Encoded little-endian without padding:
// the simulation flag (1 byte), the login token (4), the language count (signed 4), then
// the languages (2 each).
struct TypeDonneesAnnexesBaseXi {
    bool EnSimulation = false;
    uint32_t Jeton = 0;
    TListeLangues Langues;
};

// A caller sends at most this many languages; a longer list is refused before anything is
// allocated for it.
constexpr int32_t KNombreMaxLanguesAnnexes = 16;

QByteArray EncoderDonneesAnnexes(const TypeDonneesAnnexesBaseXi &ADonnees);
// Raises "Le serveur a reçu des données dans un format inconnu" for a block that is cut,
// too long, or announces a count outside 0..16; the message never shows the token.
TypeDonneesAnnexesBaseXi DecoderDonneesAnnexes(const QByteArray &AOctets);

// The annex data of a base's remote calls: built by the sending side; on the receiving side
// the call runs in a transaction of the base, as the caller's connected user and in the
// caller's languages, all given back afterwards. The exclusive-use mode is checked at both
// ends when asked.
class TGestionDonneesAnnexesBaseXi : public TObjetInterfacable, public IGestionDonneesAnnexes {
    TAV_INTERFACES(TGestionDonneesAnnexesBaseXi, TObjetInterfacable, IGestionDonneesAnnexes)
    TAV_CLASSE(TGestionDonneesAnnexesBaseXi, TObjetInterfacable)
public:
    // The connected-user manager (and, with AAvecModeExclusif, the exclusive-mode state)
    // come from the process registry.
    TGestionDonneesAnnexesBaseXi(TBaseXi *ABaseXi, TNetBase *ANetBase, bool AAvecModeExclusif);

    // Where the sending side keeps its login token; none: token 0.
    void SetMemoJetonLogin(const TPtr<IMemorisationJetonLogin> &AMemo) { FMemoJetonLogin = AMemo; }

    QByteArray ConstruireDonneesAnnexes(uint32_t AAutorisations) override;
    TPtr<IInterface> OuvrirContexteDonneesAnnexes(const QByteArray &ADonnees,
                                                  uint32_t AAutorisations) override;
    void FermerContexteDonneesAnnexes(const TPtr<IInterface> &AContexte, bool ASucces) override;

private:
    void VerifierModeExclusifReception(uint32_t AAutorisations);

    TBaseXi *FBaseXi;
    TNetBase *FNetBase;
    bool FAvecModeExclusif;
    TPtr<IConsultationEtatModeExclusif> FModeExclusif;
    TPtr<IGestionUtilisateurConnecte> FGestionUtilisateurConnecte;
    TPtr<IMemorisationJetonLogin> FMemoJetonLogin;
};
