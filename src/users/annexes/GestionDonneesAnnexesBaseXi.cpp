/*
 * Packs the side data that travels with a remote call, and runs the receiving side of that call
 * inside a context. The sender builds the bytes; the receiver opens a context from them, which
 * starts a transaction and takes on the caller's login and languages, then closes it, which ends
 * the transaction and puts user and languages back. What must be put back is held in the context
 * object, so an opened context has to be closed. The languages belong to the thread, so both steps
 * must run on the same one.
 */
#include "users/annexes/GestionDonneesAnnexesBaseXi.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Exceptions.h"
#include "data/base/BaseXi.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

const QString KRefusFormat = u"Le serveur a reçu des données dans un format inconnu"_s;
const QString KRefusServeurExclusif =
    u"Opération interdite lorsque le serveur est en mode usage exclusif."_s;
const QString KRefusClientExclusif = u"Opération interdite en mode usage exclusif."_s;
// Bits of AAutorisations, looked at while the server is in exclusive use. When sending, 128 lets a
// call through if the client is not itself in exclusive mode, and 512 if it is; on receipt either
// bit is enough.
constexpr uint32_t KAutoriseHorsExclusif = 128;
constexpr uint32_t KAutoriseEnExclusif = 512;
// 1 + 4 + 4 bytes. The languages start at this offset, so three of them make a block of 9 + 2 * 3
// = 15 bytes.
constexpr int32_t KTailleEntete = 9;

// The call's state on the receiving side.
struct IContexteDonneesAnnexesBaseXi : IInterface {
    TAV_GUID("{3A9F6C2E-7D41-4B85-A0E3-5C1F8B2D9E64}")
};

class TContexteDonneesAnnexesBaseXi : public TObjetInterfacable,
                                      public IContexteDonneesAnnexesBaseXi {
    TAV_INTERFACES(TContexteDonneesAnnexesBaseXi, TObjetInterfacable, IContexteDonneesAnnexesBaseXi)
    TAV_CLASSE(TContexteDonneesAnnexesBaseXi, TObjetInterfacable)
public:
    TContexteDonneesAnnexesBaseXi(TPtr<ITransactionBase> ATransaction,
                                  const IGestionUtilisateurConnecte::TEtat &AEtat,
                                  TListeLangues ALangues)
        : TObjetInterfacable(true), Transaction(std::move(ATransaction)),
          EtatUtilisateurConnecte(AEtat), Langues(std::move(ALangues)) {}
    // Moved out at closing, so closing the same context again finds it null and ends no
    // transaction twice.
    TPtr<ITransactionBase> Transaction;
    IGestionUtilisateurConnecte::TEtat EtatUtilisateurConnecte{};
    // False when no connected-user manager was there at opening; the saved state then holds
    // nothing to restore.
    bool AvecEtat = false;
    bool Simulation = false;
    TListeLangues Langues;
};

} // namespace

QByteArray EncoderDonneesAnnexes(const TypeDonneesAnnexesBaseXi &ADonnees) {
    QByteArray r(KTailleEntete + 2 * ADonnees.Langues.size(), '\0');
    uchar *p = reinterpret_cast<uchar *>(r.data());
    p[0] = ADonnees.EnSimulation ? 1 : 0;
    qToLittleEndian<uint32_t>(ADonnees.Jeton, p + 1);
    qToLittleEndian<int32_t>(int32_t(ADonnees.Langues.size()), p + 5);
    for (qsizetype i = 0; i < ADonnees.Langues.size(); ++i)
        qToLittleEndian<uint16_t>(ADonnees.Langues[i], p + KTailleEntete + 2 * i);
    return r;
}

TypeDonneesAnnexesBaseXi DecoderDonneesAnnexes(const QByteArray &AOctets) {
    if (AOctets.size() < KTailleEntete) throw Exception(KRefusFormat);
    const uchar *p = reinterpret_cast<const uchar *>(AOctets.constData());
    // The body must match the count to the byte: 2 languages need 9 + 4 = 13 bytes in all, and 12
    // or 14 are refused.
    const int32_t nombre = qFromLittleEndian<int32_t>(p + 5);
    // The count is checked before anything is sized on it.
    if (nombre < 0 || nombre > KNombreMaxLanguesAnnexes ||
        AOctets.size() - KTailleEntete != 2 * qsizetype(nombre))
        throw Exception(KRefusFormat);
    TypeDonneesAnnexesBaseXi r;
    // Just 0 and 1 are accepted; another value is a format error and is not read as true.
    if (p[0] > 1) throw Exception(KRefusFormat);
    r.EnSimulation = p[0] == 1;
    r.Jeton = qFromLittleEndian<uint32_t>(p + 1);
    r.Langues.reserve(nombre);
    for (int32_t i = 0; i < nombre; ++i)
        r.Langues.append(qFromLittleEndian<uint16_t>(p + KTailleEntete + 2 * i));
    return r;
}

TGestionDonneesAnnexesBaseXi::TGestionDonneesAnnexesBaseXi(TBaseXi *ABaseXi, TNetBase *ANetBase,
                                                           bool AAvecModeExclusif)
    : TObjetInterfacable(true), FBaseXi(ABaseXi), FNetBase(ANetBase),
      FAvecModeExclusif(AAvecModeExclusif) {
    // Neither lookup has to succeed. The pointers are tested before use, and a null one skips the
    // exclusive-mode check or the change of user.
    if (FAvecModeExclusif) TSingletonDictionnaireExtensions::TryGetExtension(FModeExclusif);
    TSingletonDictionnaireExtensions::TryGetExtension(FGestionUtilisateurConnecte);
}

QByteArray TGestionDonneesAnnexesBaseXi::ConstruireDonneesAnnexes(uint32_t AAutorisations) {
    if (FAvecModeExclusif && FModeExclusif && FModeExclusif->GetModeExclusifServeur()) {
        if (!FModeExclusif->GetModeExclusifClient()) {
            if (!(AAutorisations & KAutoriseHorsExclusif)) throw Exception(KRefusServeurExclusif);
        } else if (!(AAutorisations & KAutoriseEnExclusif)) {
            throw Exception(KRefusClientExclusif);
        }
    }
    TypeDonneesAnnexesBaseXi d;
    d.EnSimulation = FBaseXi && FBaseXi->EstEnSimulation();
    d.Jeton = FMemoJetonLogin ? FMemoJetonLogin->JetonLogin() : 0;
    d.Langues = LanguesPreferees();
    // The receiver refuses more than 16 languages, so a longer list is cut to its head: of 20
    // preferred languages the first 16 are sent.
    if (d.Langues.size() > KNombreMaxLanguesAnnexes) d.Langues.resize(KNombreMaxLanguesAnnexes);
    return EncoderDonneesAnnexes(d);
}

// The client's own mode is not consulted on this side, so a call with either bit passes and one
// with neither is refused.
void TGestionDonneesAnnexesBaseXi::VerifierModeExclusifReception(uint32_t AAutorisations) {
    if (FAvecModeExclusif && FModeExclusif && FModeExclusif->GetModeExclusifServeur() &&
        !(AAutorisations & (KAutoriseHorsExclusif | KAutoriseEnExclusif)))
        throw Exception(KRefusServeurExclusif);
}

TPtr<IInterface>
TGestionDonneesAnnexesBaseXi::OuvrirContexteDonneesAnnexes(const QByteArray &ADonnees,
                                                           uint32_t AAutorisations) {
    // The mode check and the decoding come before the transaction starts, so a refusal from them
    // leaves nothing to undo.
    VerifierModeExclusifReception(AAutorisations);
    const TypeDonneesAnnexesBaseXi d = DecoderDonneesAnnexes(ADonnees);
    TPtr<ITransactionBase> transaction = FBaseXi->DebuterTransaction(d.EnSimulation);
    IGestionUtilisateurConnecte::TEtat etat{};
    // No context exists yet that could end the transaction, so a failure while taking on the
    // caller's login must roll it back here.
    try {
        if (FGestionUtilisateurConnecte) {
            etat = FGestionUtilisateurConnecte->SauverEtat();
            FGestionUtilisateurConnecte->PrendreJetonLogin(d.Jeton);
        }
    } catch (...) {
        transaction->Rollback();
        throw;
    }
    // The thread's languages are read here, before the caller's replace them; the other way round,
    // closing would restore the caller's.
    auto contexte = Creer<TContexteDonneesAnnexesBaseXi>(transaction, etat, LireLanguesThread());
    contexte->AvecEtat = bool(FGestionUtilisateurConnecte);
    contexte->Simulation = d.EnSimulation;
    DefinirLanguesThread(d.Langues);
    return TPtr<IInterface>(static_cast<IContexteDonneesAnnexesBaseXi *>(contexte.get()));
}

void TGestionDonneesAnnexesBaseXi::FermerContexteDonneesAnnexes(const TPtr<IInterface> &AContexte,
                                                                bool ASucces) {
    TPtr<IContexteDonneesAnnexesBaseXi> i;
    if (!Supports(AContexte, i)) return;
    // The cast relies on the interface being private to this file, where a single class implements
    // it.
    auto *contexte = static_cast<TContexteDonneesAnnexesBaseXi *>(i.get());
    // Languages and user are given back whatever the transaction does.
    struct TRestitution {
        TContexteDonneesAnnexesBaseXi *Contexte;
        IGestionUtilisateurConnecte *Gestion;
        // Runs on each way out, including the early return below and an exception raised by
        // Commit.
        ~TRestitution() {
            DefinirLanguesThread(Contexte->Langues);
            if (Gestion && Contexte->AvecEtat)
                Gestion->RestaurerEtat(Contexte->EtatUtilisateurConnecte);
        }
    } restitution{contexte, FGestionUtilisateurConnecte.get()};
    TPtr<ITransactionBase> transaction = std::move(contexte->Transaction);
    if (!transaction) return;
    // A call made in simulation is always undone.
    if (ASucces && !contexte->Simulation)
        transaction->Commit();
    else
        transaction->Rollback();
}
