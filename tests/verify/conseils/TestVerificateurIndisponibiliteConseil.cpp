/*
 * These tests check two verifiers of unavailability ranges, one for councils and one for council
 * participants, against a session of 12 places. Both reach the tables through services looked up
 * in the base's extensions, so the fixture registers one fake object there under both interfaces.
 * The fake applies the changes of places and the deletions to the real tables and notes them in
 * Appels, while any other call fails the test. Each test creates ranges, reads the report of a
 * check or a correction, then compares the ranges left in the table.
 */
#include "verify/conseils/VerificateurIndisponibiliteConseil.h"
#include "verify/conseils/VerificateurIndisponibiliteParticipantConseil.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/SessionsConseilEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesIndisponibilitesConseil.h"

#include "school/classes/Eleve.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The two unavailability services on the tables, each call noted.
class TFauxServicesIndisponibilite : public TObjetInterfacable,
                                     public IServiceIndisponibiliteConseil,
                                     public IServiceIndisponibiliteParticipantConseil {
    TAV_INTERFACES(TFauxServicesIndisponibilite, TObjetInterfacable, IServiceIndisponibiliteConseil,
                   IServiceIndisponibiliteParticipantConseil)
public:
    explicit TFauxServicesIndisponibilite(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // The calls in order of arrival, as text, so that a test can compare the whole sequence at
    // once.
    QStringList Appels;

    void ModifierPlaces(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) override {
        Appels.append(u"ModifierPlaces %1 %2-%3"_s.arg(ANumero).arg(ADebut).arg(AFin));
        // The same number can exist in both tables, so finding a council row is not enough:
        // FParticipants must also be false. Otherwise the change goes to the participants' table,
        // where GetExistant expects the row to be there.
        if (auto *c = FBase.XiIndisponibiliteConseil->Get(ANumero); c && !FParticipants) {
            // The change is made on a copy and reaches the table through Modifier.
            TypeIndisponibiliteConseil r = *c;
            r.PlaceDebut = ADebut;
            r.PlaceFin = AFin;
            FBase.XiIndisponibiliteConseil->Modifier(ANumero, r);
        } else {
            TypeIndisponibiliteParticipantConseil r =
                FBase.XiIndisponibiliteParticipantConseil->GetExistant(ANumero);
            r.PlaceDebut = ADebut;
            r.PlaceFin = AFin;
            FBase.XiIndisponibiliteParticipantConseil->Modifier(ANumero, r);
        }
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        // Notes how many rows are deleted, not which ones, followed by the option as an integer:
        // "SupprimerTableau 2 1" is two rows with option 1.
        Appels.append(u"SupprimerTableau %1 %2"_s.arg(ANumeros.size()).arg(int(AOption)));
        TCardinalDynArray numeros;
        RemplirTableauCardinal(numeros, ANumeros);
        if (FParticipants)
            FBase.XiIndisponibiliteParticipantConseil->SupprimerNumeros(numeros);
        else
            FBase.XiIndisponibiliteConseil->SupprimerNumeros(numeros);
        return nullptr;
    }

    // The checks call nothing else.
    void CreerSurModele(TypeIndisponibiliteConseil &, uint32_t &) override { Inattendu(); }
    void Creer(uint32_t, uint32_t, uint32_t, uint32_t &) override { Inattendu(); }
    void Creer(uint32_t, uint32_t, uint32_t, TypeParticipantConseil, uint32_t,
               uint32_t &) override {
        Inattendu();
    }
    TPtr<IResultat> ModifierPlacesTableau(std::span<const uint32_t>, uint32_t, uint32_t,
                                          TypeOptionOperationTableau) override {
        return Inattendu();
    }
    void EnleverAuConseil(uint32_t, uint32_t, uint32_t) override { Inattendu(); }
    TPtr<IResultat> EnleverAuConseilTableau(std::span<const uint32_t>, std::span<const uint32_t>,
                                            TypeOptionOperationTableau) override {
        return Inattendu();
    }
    void AjouterAuConseil(uint32_t, uint32_t, uint32_t) override { Inattendu(); }
    TPtr<IResultat> AjouterAuConseilTableau(std::span<const uint32_t>, std::span<const uint32_t>,
                                            TypeOptionOperationTableau) override {
        return Inattendu();
    }
    void Supprimer(uint32_t) override { Inattendu(); }
    void DecalerSurModification(uint32_t, int32_t, int32_t) override { Inattendu(); }
    TPtr<IResultat> DecalerTableauSurModification(std::span<const uint32_t>, int32_t, int32_t,
                                                  TypeOptionOperationTableau) override {
        return Inattendu();
    }
    void EnleverAuParticipantConseil(uint32_t, TypeParticipantConseil, uint32_t, uint32_t,
                                     uint32_t) override {
        Inattendu();
    }
    TPtr<IResultat> EnleverAuParticipantConseilTableau(uint32_t, TypeParticipantConseil,
                                                       std::span<const uint32_t>,
                                                       std::span<const uint32_t>,
                                                       TypeOptionOperationTableau) override {
        return Inattendu();
    }
    void AjouterAuParticipantConseil(uint32_t, TypeParticipantConseil, uint32_t, uint32_t,
                                     uint32_t) override {
        Inattendu();
    }
    TPtr<IResultat> AjouterAuParticipantConseilTableau(uint32_t, TypeParticipantConseil,
                                                       std::span<const uint32_t>,
                                                       std::span<const uint32_t>,
                                                       TypeOptionOperationTableau) override {
        return Inattendu();
    }

    // Which table the calls go to.
    bool FParticipants = false;

private:
    // A reference, not an owner: the base must live as long as the fake is being called.
    TBaseViVur &FBase;
    // ADD_FAILURE marks the test as failed without stopping it, so a value must still be returned.
    // The overrides that give a result pass on this null pointer; the void ones drop it.
    TPtr<IResultat> Inattendu() {
        ADD_FAILURE() << "appel inattendu";
        return nullptr;
    }
};

using TPlaces = std::vector<std::tuple<uint32_t, uint32_t>>;

// A session of 12 places in the first term, with one council.
struct IndisponibilitesConseil : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Declared after Base because its construction uses *Base; members are built in the order of
    // their declaration.
    TPtr<TFauxServicesIndisponibilite> Services = Creer<TFauxServicesIndisponibilite>(*Base);
    uint32_t Session = 0, Conseil = 0;

    void SetUp() override {
        // The same object is registered twice, under the IID of each interface. Each static_cast
        // picks the base subobject for that interface before it becomes an IInterface, since with
        // several interfaces a direct conversion would be ambiguous. Both verifiers thus share one
        // Appels list and one FParticipants flag.
        auto &extensions = Base->DictionnaireExtensions();
        extensions.AjouterExtension(
            IServiceIndisponibiliteConseil::IID,
            TPtr<IInterface>(static_cast<IServiceIndisponibiliteConseil *>(Services.get())));
        extensions.AjouterExtension(
            IServiceIndisponibiliteParticipantConseil::IID,
            TPtr<IInterface>(
                static_cast<IServiceIndisponibiliteParticipantConseil *>(Services.get())));
        Session = CreerSessionConseil(*Base, 0, 0, [](TypeSessionConseil &s) {
            // With 12 places, the valid ones run from 0 to 11; the overflow tests rest on this
            // bound.
            s.PlacesDansSession = 12;
            s.JoursDansSession = 3;
        });
        Conseil = CreerConseil(*Base, Session, 0, TypeEtatCours{});
    }
    // An AConseil of 0 stands for the fixture's own council.
    uint32_t Indispo(uint32_t ADebut, uint32_t AFin, uint32_t AConseil = 0) {
        return Base->XiIndisponibiliteConseil->Creer(
            TypeIndisponibiliteConseil{0, AConseil ? AConseil : Conseil, ADebut, AFin});
    }
    // A participant's range hangs on the session directly, with no council, and names its owner by
    // genre and number together.
    uint32_t Indispo(TypeParticipantConseil AGenre, uint32_t AParticipant, uint32_t ADebut,
                     uint32_t AFin) {
        return Base->XiIndisponibiliteParticipantConseil->Creer(
            TypeIndisponibiliteParticipantConseil{0, Session, ADebut, AFin, AGenre, AParticipant});
    }
    // The places of each live row of the table, in table order.
    template <class X> TPlaces Places(const X &ATable) const {
        // The order counts, since tests compare the whole vector: a row whose places change keeps
        // its rank, and a deleted one leaves no gap.
        TPlaces p;
        for (const uint32_t n : ATable.TousLesNumeros())
            p.emplace_back(ATable.GetExistant(n).PlaceDebut, ATable.GetExistant(n).PlaceFin);
        return p;
    }
    QString Conseils(bool ACorriger) {
        return VerifierTable<TVerificateurIndisponibiliteConseil>(
            *Base, Base->XiIndisponibiliteConseil, ACorriger);
    }
    QString Participants(bool ACorriger) {
        // Sends the fake's calls to the participants' table. Nothing sets the flag back, so a
        // Conseils(true) later in the same test would have its changes applied to the wrong table.
        Services->FParticipants = true;
        return VerifierTable<TVerificateurIndisponibiliteParticipantConseil>(
            *Base, Base->XiIndisponibiliteParticipantConseil, ACorriger);
    }
};

TEST_F(IndisponibilitesConseil, LesPlacesRestentDansLaSession) {
    // Three ways to leave the session: 10-15 starts inside and runs past place 11, 13-15 lies
    // wholly beyond it, and 5-3 ends before it starts. The row 0-1 created next is valid and must
    // not be reported.
    const uint32_t deborde = Indispo(10, 15), dehors = Indispo(13, 15), inversee = Indispo(5, 3);
    Indispo(0, 1);
    const QString test = Conseils(false);
    for (const uint32_t n : {deborde, dehors, inversee})
        EXPECT_TRUE(
            test.contains(u"Débordement de session dans indisponibiliteConseil numéro %1"_s.arg(n)))
            << test.toStdString();
    EXPECT_EQ(test.count(u"Débordement"_s), 3);

    // Calls the static entry point directly instead of going through VerifierTable; it corrects at
    // once and hands its report back through e.
    TPtr<IErreur> e;
    TVerificateurIndisponibiliteConseil::VerifierPlacesIndisponibiliteConseil(*Base, e);
    EXPECT_TRUE(TexteErreur(e).contains(u"RÉSUMÉ CORRECTIONS"_s));
    // 10-15 is cut to 10-11, while 13-15 and 5-3 are deleted, having no valid place to keep.
    EXPECT_EQ(Places(*Base->XiIndisponibiliteConseil), (TPlaces{{10, 11}, {0, 1}}));
    EXPECT_TRUE(Conseils(true).isEmpty());
}

TEST_F(IndisponibilitesConseil, LesIndisponibilitesQuiSeTouchentFusionnent) {
    // Created out of order on purpose for the chain: 0-2 and 4-6 share no place and join only
    // through 2-4, so the merge has to go on until the whole extent 0-6 is reached.
    const uint32_t premiere = Indispo(0, 2);
    Indispo(4, 6);
    Indispo(2, 4);
    // These two rows check the limits of the merge. The council's 0-2 equals a range of the first
    // council yet is not a duplicate of it, and 3-4 follows 0-2 without sharing a place, so the
    // two stay apart.
    const uint32_t autre = CreerConseil(*Base, Session, 4, TypeEtatCours{});
    Indispo(0, 2, autre);
    Indispo(3, 4, autre);

    const QString texte = Conseils(true);
    EXPECT_TRUE(texte.contains(
        u"Suppression des doublons pour l'indisponibilitéConseil numéro %1"_s.arg(premiere)))
        << texte.toStdString();
    // Tested first, the first row takes the whole extent; the other council's rows stay.
    EXPECT_EQ(Services->Appels,
              (QStringList{u"ModifierPlaces %1 0-6"_s.arg(premiere), u"SupprimerTableau 2 1"_s}));
    EXPECT_EQ(Places(*Base->XiIndisponibiliteConseil), (TPlaces{{0, 6}, {0, 2}, {3, 4}}));
    EXPECT_TRUE(Conseils(true).isEmpty());
}

TEST_F(IndisponibilitesConseil, UnParticipantEstSonGenreEtSonNumero) {
    uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    uint32_t eleve = Base->CreerEleve(u"DUPONT"_s);
    // A teacher and a pupil with the same number are needed to show that the number alone does not
    // identify a participant. Each loop adds rows to the table that lags behind: with a teacher
    // numbered 3 and a pupil numbered 1, pupils are added until theirs reaches 3. The ASSERT_EQ
    // stops the test if the two do not meet.
    for (int i = 0; eleve < prof; ++i) eleve = Base->CreerEleve(u"E%1"_s.arg(i));
    for (int i = 0; prof < eleve; ++i)
        prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"P%1"_s.arg(i), u"A"_s));
    ASSERT_EQ(prof, eleve);
    // The teacher's 0-2 and 1-3 overlap and must merge. The pupil's 0-2 has the same number and
    // the same places, but another genre.
    const uint32_t duProf = Indispo(PC_Professeur, prof, 0, 2);
    Indispo(PC_Eleve, eleve, 0, 2);
    Indispo(PC_Professeur, prof, 1, 3);
    const uint32_t deborde = Indispo(PC_Eleve, eleve, 11, 14);
    const uint32_t genre = Indispo(PC_Eleve, eleve, 6, 7);
    TypeIndisponibiliteParticipantConseil r =
        Base->XiIndisponibiliteParticipantConseil->GetExistant(genre);
    // Forces a genre that the verifier rejects. The row is first created with a valid one, then
    // altered in the table.
    r.GenreParticipant = TypeParticipantConseil(7);
    Base->XiIndisponibiliteParticipantConseil->Modifier(genre, r);

    const QString test = Participants(false);
    EXPECT_TRUE(test.contains(
        u"GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro %1"_s.arg(
            genre)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        u"Débordement de session dans IndisponibiliteParticipantConseil numéro %1"_s.arg(deborde)));
    EXPECT_TRUE(test.contains(
        u"Il y a des doublons dans l'indisponibiliteParticipantConseil numéro %1"_s.arg(duProf)));
    // Only the teacher's two rows are duplicates: the pupil's row of the same number is not.
    EXPECT_EQ(test.count(u"doublons"_s), 2);

    Participants(true);
    // The teacher's rows become 0-3 on the first of them, the pupil's 0-2 is untouched, 11-14 is
    // cut to the single place 11, and the row 6-7 with the rejected genre is gone.
    EXPECT_EQ(Places(*Base->XiIndisponibiliteParticipantConseil),
              (TPlaces{{0, 3}, {0, 2}, {11, 11}}));
    EXPECT_TRUE(Participants(true).isEmpty());
}

} // namespace
