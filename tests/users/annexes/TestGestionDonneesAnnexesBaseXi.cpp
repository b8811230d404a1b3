/*
 * Tests the block of side data that goes with a service call: its byte layout, the refusal of
 * malformed blocks, and what opening and closing a call's context does to the user's token, the
 * thread's languages and the transaction. Two small classes stand in for the connected user and
 * the exclusive mode. The fixture puts them in the extension dictionary, and the tests read or set
 * their fields directly to see what a call did.
 */
#include "users/annexes/GestionDonneesAnnexesBaseXi.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "users/BaseUTIEssai.h"
#include "users/TracesEssai.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/services/ServiceBaseUtilisateurs.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Differs from the 7 a fresh user holds, so the tests can see whether a call took the token.
constexpr uint32_t KJeton = 0x5EC7E71u;

class TUtilisateurConnecteEssai : public TObjetInterfacable, public IGestionUtilisateurConnecte {
    TAV_INTERFACES(TUtilisateurConnecteEssai, TObjetInterfacable, IGestionUtilisateurConnecte)
public:
    TUtilisateurConnecteEssai() : TObjetInterfacable(true) {}
    uint32_t Jeton = 7;
    TEtat SauverEtat() override {
        // The state is the token alone, little-endian in the first four bytes, with the rest
        // zeroed. RestaurerEtat has to read the same layout.
        TEtat e{};
        qToLittleEndian(Jeton, e.data());
        return e;
    }
    void RestaurerEtat(const TEtat &AEtat) override {
        Jeton = qFromLittleEndian<uint32_t>(AEtat.data());
    }
    void PrendreJetonLogin(uint32_t AJeton) override { Jeton = AJeton; }
    uint8_t GetGenreUtilisateurConnecte() override { return 0; }
    uint32_t GetIdentIndividuConnecte() override { return 0; }
    uint32_t GetNumeroUtilisateurConnecte() override { return 0; }
    bool EstAdministrateurSurServeurDonnees(uint32_t) override { return false; }
};

// The server is in exclusive mode from the start; tests not concerned with it pass false as the
// last argument of TGestionDonneesAnnexesBaseXi. Consultations counts both questions, to show when
// none was asked.
class TModeExclusifEssai : public TObjetInterfacable, public IConsultationEtatModeExclusif {
    TAV_INTERFACES(TModeExclusifEssai, TObjetInterfacable, IConsultationEtatModeExclusif)
public:
    TModeExclusifEssai() : TObjetInterfacable(true) {}
    bool Serveur = true, Client = false;
    int32_t Consultations = 0;
    bool GetModeExclusifServeur() override {
        ++Consultations;
        return Serveur;
    }
    bool GetModeExclusifClient() override {
        ++Consultations;
        return Client;
    }
};

struct TAnnexesEssai : ::testing::Test {
    TBaseUTIEssai b;
    TPtr<TUtilisateurConnecteEssai> Utilisateur = Creer<TUtilisateurConnecteEssai>();
    TPtr<TModeExclusifEssai> Exclusif = Creer<TModeExclusifEssai>();
    // The dictionary outlives the fixture and is keyed by IID. Each cast picks the part of the
    // object that implements the interface named, so the stored pointer fits its key.
    void SetUp() override {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionUtilisateurConnecte::IID,
            TPtr<IInterface>(static_cast<IGestionUtilisateurConnecte *>(Utilisateur.get())));
        TSingletonDictionnaireExtensions::AjouterExtension(
            IConsultationEtatModeExclusif::IID,
            TPtr<IInterface>(static_cast<IConsultationEtatModeExclusif *>(Exclusif.get())));
    }
    // Runs even after a failed ASSERT and before the members are destroyed, so the next test finds
    // neither these extensions nor the languages set on this thread.
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
        DefinirLanguesThread({});
    }
    // Gives the message of the Exception thrown, or an empty string when the call goes through.
    // Other exception types are not caught here.
    QString Refus(const std::function<void()> &AAppel) {
        try {
            AAppel();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }
};

// Writes a block by hand, little-endian: the flag in byte 0, the token in bytes 1 to 4, the count
// in bytes 5 to 8, then two bytes per language. The count announced and the languages present are
// separate, so that a block can be malformed: Bloc(0, KJeton, 1000000, 17) announces a million
// languages and holds 9 + 34 = 43 bytes.
QByteArray Bloc(uint8_t ASimulation, uint32_t AJeton, int32_t ANombre, int32_t ALanguesPresentes) {
    QByteArray r(9 + 2 * ALanguesPresentes, '\0');
    r[0] = char(ASimulation);
    qToLittleEndian(AJeton, r.data() + 1);
    qToLittleEndian(ANombre, r.data() + 5);
    for (int32_t i = 0; i < ALanguesPresentes; ++i)
        qToLittleEndian<uint16_t>(0x040C, r.data() + 9 + 2 * i);
    return r;
}

} // namespace

TEST_F(TAnnexesEssai, CodageDuBloc) {
    // One byte of flag, four of token and four of count make 9 when there is no language.
    EXPECT_EQ(EncoderDonneesAnnexes({false, KJeton, {}}).size(), 9);
    const TypeDonneesAnnexesBaseXi lu =
        DecoderDonneesAnnexes(EncoderDonneesAnnexes({true, KJeton, {0x040C, 0x0409}}));
    EXPECT_TRUE(lu.EnSimulation);
    EXPECT_EQ(lu.Jeton, KJeton);
    EXPECT_EQ(lu.Langues, (TListeLangues{0x040C, 0x0409}));
    EXPECT_TRUE(DecoderDonneesAnnexes(Bloc(0, KJeton, 0, 0)).Langues.isEmpty());
}

TEST_F(TAnnexesEssai, UnBlocMalFormeRefuseLAppelSansTransaction) {
    const auto annexes = Creer<TGestionDonneesAnnexesBaseXi>(b.Base.get(), nullptr, false);
    QByteArray impair = Bloc(0, KJeton, 0, 0);
    impair.append('\x01');
    // left(3) keeps two bytes of the token and left(8) three bytes of the count. The block of 17
    // languages is complete, so its length gives no reason to refuse it; the number does.
    const QByteArray cas[] = {
        QByteArray(),
        Bloc(0, KJeton, 0, 0).left(3), // token cut
        Bloc(0, KJeton, 0, 0).left(8), // count cut
        impair,                        // one odd byte
        Bloc(0, KJeton, 1000000, 0),   // a count no block holds
        Bloc(0, KJeton, 1000000, 17),
        Bloc(0, KJeton, -1, 0),
        Bloc(0, KJeton, 17, 17), // more languages than a caller sends
        Bloc(2, KJeton, 0, 0),
    };
    for (const QByteArray &c : cas) {
        // All the cases share one message, which must not quote the token. The checks after it
        // show that the refusal left no transaction open and the user's token at 7.
        const QString refus = Refus([&] { annexes->OuvrirContexteDonneesAnnexes(c, 0); });
        EXPECT_EQ(refus, u"Le serveur a reçu des données dans un format inconnu"_s)
            << c.toHex().toStdString();
        EXPECT_FALSE(refus.contains(QString::number(KJeton)));
        EXPECT_FALSE(b.Base->TransactionEnCours());
        EXPECT_EQ(Utilisateur->Jeton, 7u);
    }
}

// A peer's call whose block is malformed is refused before the service runs: nothing
// changes, no transaction stays open, and the token reaches no trace.
TEST_F(TAnnexesEssai, UnAppelAuBlocMalFormeEstRefuseSansTracerLeJeton) {
    TListeProxiesServicesInvocables liste;
    liste.SetGestionDonneesAnnexes(TPtr<IGestionDonneesAnnexes>(
        Creer<TGestionDonneesAnnexesBaseXi>(b.Base.get(), nullptr, false).get()));
    // The base now points at a local of this test but lives until the fixture is destroyed, hence
    // the reset to nullptr at the end.
    b.Base->SetListeProxies(&liste);
    Creer<TServiceUTIParametresSaisieMotsDePasse>(&liste, b.Base.get());
    const int32_t taille = b.Base->ParametresSaisieMotsDePasse->GetTailleMinMotDePasse();
    TTracesCapturees traces;
    for (const QByteArray &bloc : {Bloc(0, KJeton, 1000000, 0), Bloc(0, KJeton, 0, 0).left(3)}) {
        const QString refus = Refus([&] {
            // ModifierTailleMinMotDePasse, after the three slots of IInterface: its
            // parameters are never read.
            liste.InvoquerService(IServiceParametresSaisieMotsDePasse::IID, 4, QByteArray(), bloc,
                                  {}, 0);
        });
        EXPECT_EQ(refus, u"Le serveur a reçu des données dans un format inconnu"_s)
            << bloc.toHex().toStdString();
        EXPECT_FALSE(b.Base->TransactionEnCours());
        EXPECT_EQ(b.Base->ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), taille);
        EXPECT_EQ(Utilisateur->Jeton, 7u);
    }
    // A trace could write the number in decimal or in hexadecimal, so both are looked for;
    // Contient ignores case.
    EXPECT_FALSE(traces.Contient(QString::number(KJeton)));
    EXPECT_FALSE(traces.Contient(QString::number(KJeton, 16)));
    liste.Vider();
    b.Base->SetListeProxies(nullptr);
}

TEST_F(TAnnexesEssai, LAppelSeFaitCommeLAppelantPuisToutEstRendu) {
    const auto annexes = Creer<TGestionDonneesAnnexesBaseXi>(b.Base.get(), nullptr, false);
    // Differs from the 0x040C of the block, so that both the change and the return show.
    DefinirLanguesThread({0x0409});
    // garde is the expected fate of the row: it stays only when the call succeeded and was not a
    // simulation.
    const struct {
        bool simulation, succes, garde;
    } cas[] = {{false, true, true}, {false, false, false}, {true, true, false}};
    for (const auto &c : cas) {
        const TPtr<IInterface> contexte = annexes->OuvrirContexteDonneesAnnexes(
            EncoderDonneesAnnexes({c.simulation, KJeton, {0x040C}}), 0);
        EXPECT_EQ(Utilisateur->Jeton, KJeton);
        EXPECT_EQ(LireLanguesThread(), (TListeLangues{0x040C}));
        // Written while the context is open, so that closing it decides whether the row stays.
        const uint32_t s = b.CreerServeur(u"S"_s);
        annexes->FermerContexteDonneesAnnexes(contexte, c.succes);
        EXPECT_EQ(b.Serveurs().Existe(s), c.garde) << c.simulation << c.succes;
        // Removes the row that was kept, so the next case starts without it.
        if (c.garde) b.Serveurs().Supprimer({s});
        EXPECT_EQ(Utilisateur->Jeton, 7u);
        EXPECT_EQ(LireLanguesThread(), (TListeLangues{0x0409}));
        EXPECT_FALSE(b.Base->TransactionEnCours());
    }
}

TEST_F(TAnnexesEssai, ModeExclusif) {
    // With false as last argument the mode is never asked about, although Serveur is true.
    const auto sans = Creer<TGestionDonneesAnnexesBaseXi>(b.Base.get(), nullptr, false);
    sans->ConstruireDonneesAnnexes(0);
    sans->FermerContexteDonneesAnnexes(sans->OuvrirContexteDonneesAnnexes(Bloc(0, 1, 0, 0), 0),
                                       true);
    EXPECT_EQ(Exclusif->Consultations, 0);

    // With true, a call with 0 is refused while the server is in exclusive mode, both when
    // building the block and when opening the context. 128 gets past the server's mode but not the
    // client's, which has its own message; 512 gets past both.
    const auto avec = Creer<TGestionDonneesAnnexesBaseXi>(b.Base.get(), nullptr, true);
    const QString serveur = u"Opération interdite lorsque le serveur est en mode usage exclusif."_s;
    EXPECT_EQ(Refus([&] { avec->ConstruireDonneesAnnexes(0); }), serveur);
    EXPECT_EQ(Refus([&] { avec->ConstruireDonneesAnnexes(128); }), QString());
    EXPECT_EQ(Refus([&] { avec->OuvrirContexteDonneesAnnexes(Bloc(0, 1, 0, 0), 0); }), serveur);
    Exclusif->Client = true;
    EXPECT_EQ(Refus([&] { avec->ConstruireDonneesAnnexes(128); }),
              u"Opération interdite en mode usage exclusif."_s);
    EXPECT_EQ(Refus([&] { avec->ConstruireDonneesAnnexes(512); }), QString());
    avec->FermerContexteDonneesAnnexes(avec->OuvrirContexteDonneesAnnexes(Bloc(0, 1, 0, 0), 512),
                                       true);
    EXPECT_FALSE(b.Base->TransactionEnCours());
}
