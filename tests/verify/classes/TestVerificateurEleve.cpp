/*
 * Exercises the pupil verifier and its separate checks: names, lost logins, overlapping class
 * memberships, and what remains after a pupil's leaving date. Two fake services stand between the
 * verifier and the tables; they carry out the corrections on the test base, and one can be told to
 * refuse a rewrite. The first fixture runs the whole pupil check, while the second, set in a
 * school year, adds a single article check to a table verifier so that its report holds nothing
 * else. Tests put faulty rows directly into the tables, run a check, then compare the report, the
 * rows and sometimes the noted calls. Many run the check again, since a finished repair must leave
 * nothing to report.
 */
#include "verify/classes/VerificateurEleve.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/classes/ServiceEleveSansEffet.h"
#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/eleves/Authentifiant.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/RequetesAbsenceEleve.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"
#include "school/viescolaire/RequetesRetard.h"
#include "school/viescolaire/Retard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The pupil service on the table: a new account is a new login row of the kind.
class TFauxServiceEleve : public TObjetInterfacable, public IServiceEleve {
    TAV_INTERFACES(TFauxServiceEleve, TObjetInterfacable, IServiceEleve)
public:
    explicit TFauxServiceEleve(TBaseEcoleEssai &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    // Creates a login of the asked kind and stores its number in the pupil's row: the ENT kind has
    // its own field, any other kind replaces the main login.
    void AffecterAuthentifiantInitialDeGenre(uint32_t AEleve,
                                             TypeGenreAuthentifiant AGenre) override {
        Appels.append(u"Authentifiant %1"_s.arg(int(AGenre)));
        TypeEleve e = FBase.XiEleve->GetExistant(AEleve);
        // The call is already in Appels when its size is read, so the first login is named
        // nouveau1 and a later one gets a higher number.
        const uint32_t n = FBase.CreerAuthentifiant(u"nouveau%1"_s.arg(Appels.size()), AGenre);
        (AGenre == GAut_ENT ? e.NumeroAuthentifiantENT : e.NumeroAuthentifiant) = n;
        FBase.XiEleve->Modifier(AEleve, e);
    }
    // Writes the whole model over the row; the flags are ignored, so a test can't tell from the
    // table which ones the verifier passed.
    void ModifierSurModele(uint32_t AEleve, TypeEleve &AModele, bool, bool, bool, bool,
                           bool) override {
        Appels.append(u"ModifierSurModele "_s + AModele.Nom + u' ' + AModele.Prenom);
        FBase.XiEleve->Modifier(AEleve, AModele);
    }
    void Supprimer(uint32_t AEleve, bool, bool) override {
        Appels.append(u"Supprimer"_s);
        FBase.XiEleve->SupprimerNumeros(TCardinalDynArray{AEleve});
    }
    // Stores the date first, then treats the two flags separately: one deletes later absences and
    // latenesses, the other shortens class memberships. Both flags are noted as 0 or 1, so a test
    // can check which effects were asked for.
    void ModifierDateSortieEtablissement(uint32_t AEleve, const TDateTime &ADate, bool ARepercuter,
                                         bool ASupprimerAbsences) override {
        Appels.append(
            u"ModifierDateSortieEtablissement %1 %2"_s.arg(ARepercuter).arg(ASupprimerAbsences));
        TypeEleve e = FBase.XiEleve->GetExistant(AEleve);
        e.DateSortieEtablissement = ADate;
        FBase.XiEleve->Modifier(AEleve, e);
        if (ASupprimerAbsences) {
            // One day is added because the leaving day still belongs to the pupil's stay: with 17
            // May the deletion starts on 18 May and runs to the last date of the year.
            const TDateTime lendemain = ADate + 1;
            const TDateTime fin = FBase.ParametresAnnee->GetDerniereDate();
            FBase.XiAbsenceEleve->SupprimerNumeros(
                FBase.RequetesAbsenceEleve->AbsencesDeLEleveEntreDates(AEleve, lendemain, fin));
            FBase.XiRetard->SupprimerNumeros(
                FBase.RequetesRetard->RetardsDEleveEntreDates(AEleve, lendemain, fin, false));
        }
        // This exit must stay below the deletion, otherwise a call with the flags 0 and 1 would
        // delete nothing.
        if (!ARepercuter) return;
        for (const uint32_t n : FBase.XiRelationRessourceEleve->RelationsDEleveDeGenre(
                 TypeGenreRessource::Classe, AEleve)) {
            TypeRelationRessourceEleve r = FBase.XiRelationRessourceEleve->GetExistant(n);
            // The earlier date wins, so a membership can be shortened but not extended: with 15
            // May, an end on 30 June becomes 15 May and an end on 31 January stays.
            r.DateFin = std::min(r.DateFin, ADate);
            FBase.XiRelationRessourceEleve->Modifier(n, r);
        }
    }
    TPtr<IResultat> ModifierNumeroFiliereTableau(std::span<const uint32_t>, uint32_t,
                                                 TypeOptionOperationTableau) override {
        return nullptr;
    }
    void Creer(const QString &, const QString &, const TDateTime &, uint32_t &) override {}
    void ModifierNumeroFiliere(uint32_t, uint32_t) override {}
    // Raises instead of doing nothing, so a check that came to depend on this call would not pass
    // unnoticed.
    void ChangerStatutDelegue(uint32_t, bool, bool, const TDateTime &) override {
        throw EOperationNonApplicable(u"non implémenté"_s);
    }
    TAV_TABLEAUX_ELEVE_SANS_EFFET

private:
    TBaseEcoleEssai &FBase;
};

struct VerificateurEleve : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Takes a reference to the base, so it has to stay declared after Base: members are built in
    // that order and destroyed in the reverse one.
    TPtr<TFauxServiceEleve> Service = Creer<TFauxServiceEleve>(*Base);

    void SetUp() override {
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceEleve::IID, TPtr<IInterface>(static_cast<IServiceEleve *>(Service.get())));
    }
    const TypeEleve &E(uint32_t AEleve) const { return Base->XiEleve->GetExistant(AEleve); }
    // Lets the caller edit a copy and then hands it to Modifier, because E gives a const reference
    // to the row and the change has to go through the table.
    void Changer(uint32_t AEleve, const std::function<void(TypeEleve &)> &AChanger) {
        TypeEleve e = E(AEleve);
        AChanger(e);
        Base->XiEleve->Modifier(AEleve, e);
    }
    // Returns the report as text, empty when there is nothing to say; with ACorriger the rows are
    // repaired in the same pass.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurEleve>(*Base, Base->XiEleve, ACorriger);
    }
};

// A pupil is a twin when surname and first name both match after trimming. CreerEleve gives Léa as
// the default first name, so "DUPONT " meets DUPONT Léa and both parts get the suffix, whereas
// Paul MARTIN has no twin and is just trimmed.
TEST_F(VerificateurEleve, DesNomsAvecBlancsDevantUnJumeauPrennentUnSuffixe) {
    const uint32_t dupont = Base->CreerEleve(u"DUPONT"_s);
    const uint32_t premier = Base->CreerEleve(u"DUPONT "_s);
    const uint32_t seul = Base->CreerEleve(u"MARTIN"_s, u" Paul"_s);
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"L'élève numéro %1 existe déjà sans espace"_s.arg(premier)));
    EXPECT_TRUE(
        test.contains(u"Le nom ou prénom de l'élève numéro %1 contient des espaces"_s.arg(seul)));
    // The blank after the number keeps a pupil numbered 1 from being found inside 12; the twin
    // without blanks must not be reported.
    EXPECT_FALSE(test.contains(u"numéro %1 "_s.arg(dupont)));

    Verifier(true);
    EXPECT_EQ(E(premier).Nom, u"DUPONT_1"_s);
    EXPECT_EQ(E(premier).Prenom, u"Léa_1"_s);
    EXPECT_EQ(E(seul).Prenom, u"Paul"_s);
    // A tab counts as a blank too, and since DUPONT_1 is now taken this pupil goes on to the
    // second suffix.
    const uint32_t second = Base->CreerEleve(u"\tDUPONT"_s);
    Verifier(true);
    EXPECT_EQ(E(second).Nom, u"DUPONT_2"_s);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

// The birth name is cleared when it equals the surname exactly. Durand beside DURAND differs in
// case, so it is kept and not reported.
TEST_F(VerificateurEleve, NomDeNaissanceEtDivisionGEP) {
    const uint32_t meme = Base->CreerEleve(u"DUPONT"_s);
    const uint32_t casse = Base->CreerEleve(u"DURAND"_s);
    Changer(meme, [](TypeEleve &e) {
        e.NomDeNaissance = e.Nom;
        e.NomDivisionGEP = u"3X"_s;
    });
    Changer(casse, [](TypeEleve &e) { e.NomDeNaissance = u"Durand"_s; });
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Nom de naissance identique au nom pour l'élève "_s +
                               QString::number(meme)));
    EXPECT_TRUE(
        texte.contains(u"NomDivisionGEP incorrect pour l'élève numéro "_s + QString::number(meme)));
    EXPECT_FALSE(texte.contains(QString::number(casse) + u'>'));
    EXPECT_TRUE(E(meme).NomDeNaissance.isEmpty());
    EXPECT_TRUE(E(meme).NomDivisionGEP.isEmpty());
    EXPECT_EQ(E(casse).NomDeNaissance, u"Durand"_s);
}

// Both logins are lost, but the repairs differ: the CAS number goes back to 0, while the main
// login is replaced by a new one obtained from the pupil service.
TEST_F(VerificateurEleve, LesComptesPerdus) {
    const uint32_t e = Base->CreerEleve(u"DUPONT"_s);
    const uint32_t cas = Base->CreerAuthentifiant(u"cas"_s, GAut_CAS);
    const uint32_t principal = Base->CreerAuthentifiant(u"principal"_s, GAut_Dizudo);
    Changer(e, [&](TypeEleve &r) {
        r.NumeroAuthentifiantCAS = cas;
        r.NumeroAuthentifiant = principal;
    });
    // Deleted after the pupil has taken their numbers, which leaves the row pointing at logins
    // that no longer exist.
    Base->XiAuthentifiant->SupprimerNumeros(TCardinalDynArray{cas, principal});
    // Built by hand, so that the reference check can be called alone, and twice on the same
    // object.
    const auto v = Creer<TVerificateurEleve>(Base.get(), Base->XiEleve, true);
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger | cVerifForcee));
    TPtr<IErreur> erreur;
    v->VerifierReferencements(erreur, options.get(), nullptr, nullptr);
    EXPECT_EQ(E(e).NumeroAuthentifiantCAS, 0u);
    EXPECT_NE(E(e).NumeroAuthentifiant, principal);
    EXPECT_TRUE(Base->XiAuthentifiant->Existe(E(e).NumeroAuthentifiant));
    // Comparing the whole list shows that the service was called once, for the main login, and not
    // for the CAS one.
    EXPECT_EQ(Service->Appels, QStringList{u"Authentifiant %1"_s.arg(int(GAut_Dizudo))});
    v->VerifierReferencements(erreur, options.get(), nullptr, nullptr);
    EXPECT_FALSE(erreur) << TexteErreur(erreur).toStdString();
}

// The membership service on the table; a rewrite of a membership of Refusees raises.
class TFauxServiceAppartenances : public TObjetInterfacable,
                                  public IServiceRelationRessourceEleveVuz {
    TAV_INTERFACES(TFauxServiceAppartenances, TObjetInterfacable, IServiceRelationRessourceEleveVuz)
public:
    explicit TFauxServiceAppartenances(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Numbers of the memberships whose rewrite must fail; empty unless a test fills it, so by
    // default each rewrite goes through.
    TCardinalDynArray Refusees;

    // Creates the row with 0 as its own number and gives back the one the table returns, which the
    // caller needs to find the new membership.
    void CreerAvecDates(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AEleve,
                        const TDateTime &ADebut, const TDateTime &AFin, uint32_t &ACree) override {
        ACree = FBase.XiRelationRessourceEleve->Creer(
            TypeRelationRessourceEleve{0, AGenre, ARessource, AEleve, ADebut, AFin});
    }
    void Modifier(uint32_t ARelation, TypeRelationRessourceEleve &ARecord) override {
        // Raised before the table is touched, so a refused membership keeps its old dates.
        if (Refusees.contains(ARelation)) throw Exception(u"refus"_s);
        FBase.XiRelationRessourceEleve->Modifier(ARelation, ARecord);
    }
    void Detruire(uint32_t ARelation) override {
        FBase.XiRelationRessourceEleve->SupprimerNumeros(TCardinalDynArray{ARelation});
    }
    TPtr<IResultat> DetruireTableau(std::span<const uint32_t> ARelations,
                                    TypeOptionOperationTableau) override {
        for (const uint32_t n : ARelations) Detruire(n);
        return nullptr;
    }

private:
    TBaseViVur &FBase;
};

// The year 2021-2022; the pupil's class memberships.
struct AppartenancesDEleve : TAnneeScolaireEssai {
    // Base belongs to the parent fixture, which is constructed first, so it can already be used to
    // build the two services.
    TPtr<TFauxServiceAppartenances> Service = Creer<TFauxServiceAppartenances>(*Base);
    TPtr<TFauxServiceEleve> ServiceEleve = Creer<TFauxServiceEleve>(*Base);
    uint32_t Eleve = 0, A = 0, B = 0;

    void SetUp() override {
        // This override hides the parent's SetUp, which therefore has to be called by hand.
        TAnneeScolaireEssai::SetUp();
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceRelationRessourceEleveVuz::IID,
            TPtr<IInterface>(static_cast<IServiceRelationRessourceEleveVuz *>(Service.get())));
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceEleve::IID, TPtr<IInterface>(static_cast<IServiceEleve *>(ServiceEleve.get())));
        Eleve = Base->CreerEleve(u"DUPONT"_s);
        A = Base->CreerClasse(u"4A"_s);
        B = Base->CreerClasse(u"4B"_s);
    }
    // Writes to the table without going through the service, so overlaps can be set up freely and
    // even a membership listed in Refusees can be created.
    uint32_t Dans(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
        return Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
            0, TypeGenreRessource::Classe, AClasse, Eleve, ADebut, AFin});
    }
    // The pupil's memberships as (class, first day, last day), by first day.
    std::vector<std::tuple<uint32_t, TDateTime, TDateTime>> Appartenances() const {
        std::vector<std::tuple<uint32_t, TDateTime, TDateTime>> v;
        for (const uint32_t n : Base->XiRelationRessourceEleve->RelationsDEleveDeGenre(
                 TypeGenreRessource::Classe, Eleve)) {
            const TypeRelationRessourceEleve &r = Base->XiRelationRessourceEleve->GetExistant(n);
            v.emplace_back(r.NumeroRessource, r.DateDebut, r.DateFin);
        }
        // The sort gives the comparisons a fixed order. Two memberships with the same first day
        // have no defined order between them, so a test with such rows should compare their number
        // or look for a class.
        std::sort(v.begin(), v.end(),
                  [](const auto &X, const auto &Y) { return std::get<1>(X) < std::get<1>(Y); });
        return v;
    }
    // Runs the overlap check alone, with correction. A new verifier is built at each call, so
    // nothing it remembers can carry over from one pass to the next.
    QString Verifier() {
        const auto v = Creer<TVerificateurTable>(Base.get(), Base->XiEleve, false);
        v->AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurClasseDEleve>());
        const auto options =
            Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger | cVerifForcee));
        TPtr<IErreur> e;
        v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
        return TexteErreur(e);
    }
};

using TAppartenances = std::vector<std::tuple<uint32_t, TDateTime, TDateTime>>;

// B covers 31 days and A ten months, so B keeps January whole and A gives way, although A began
// first.
TEST_F(AppartenancesDEleve, LaPlusCourteGardeSesJoursEtCoupeLesAutres) {
    const TDateTime septembre = J(2021, 9, 1), juin = J(2022, 6, 30);
    Dans(A, septembre, juin);
    Dans(B, J(2022, 1, 1), J(2022, 1, 31));
    const QString texte = Verifier();
    EXPECT_TRUE(texte.contains(u"L'élève DUPONT Léa est dans plusieurs classes à la même date"))
        << texte.toStdString();
    // A is split around B: rewritten up to 31 December, created again from 1 February.
    EXPECT_EQ(Appartenances(), (TAppartenances{{A, septembre, J(2021, 12, 31)},
                                               {B, J(2022, 1, 1), J(2022, 1, 31)},
                                               {A, J(2022, 2, 1), juin}}));
    EXPECT_TRUE(Verifier().isEmpty());
}

// Here nothing of A is left after B, so A is shortened in place and no second piece is created:
// two rows, not three.
TEST_F(AppartenancesDEleve, UneClasseEnFinDAnneeRaccourcitLAutre) {
    const TDateTime septembre = J(2021, 9, 1), juin = J(2022, 6, 30);
    // B from 1 March: A ends on the last day of February.
    Dans(A, septembre, juin);
    Dans(B, J(2022, 3, 1), juin);
    Verifier();
    EXPECT_EQ(Appartenances(),
              (TAppartenances{{A, septembre, J(2022, 2, 28)}, {B, J(2022, 3, 1), juin}}));
}

TEST_F(AppartenancesDEleve, DatesEgalesOuHorsAnnee) {
    const TDateTime septembre = J(2021, 9, 1), juin = J(2022, 6, 30);
    // Same dates: the second in the order loses every day.
    Dans(A, septembre, juin);
    Dans(B, septembre, juin);
    Verifier();
    EXPECT_EQ(Appartenances().size(), 1u);
    // Past the year's end: destroyed before the cut, the other keeps its dates.
    const uint32_t c = Base->CreerClasse(u"4C"_s);
    // This one is shorter than the membership left from above. Had it taken part in the cut it
    // would have won May and June, and the other would have ended on 30 April; the end still on 30
    // June shows that it was removed first.
    Dans(c, J(2022, 5, 1), J(2022, 8, 31));
    Verifier();
    EXPECT_EQ(Appartenances().size(), 1u);
    EXPECT_EQ(std::get<2>(Appartenances().front()), juin);
}

// Keeps one verifier for both passes, to show that it doesn't answer from what it read the first
// time. A alone is sound; B, starting on 1 December, then overlaps A until the 31st.
TEST_F(AppartenancesDEleve, UnMemeVerificateurVoitLesAppartenancesNouvelles) {
    const auto v = Creer<TVerificateurTable>(Base.get(), Base->XiEleve, false);
    v->AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurClasseDEleve>());
    // Without cVerifCorriger the overlap is reported and the rows stay as they are.
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifForcee));
    TPtr<IErreur> e;
    Dans(A, J(2021, 9, 1), J(2021, 12, 31));
    v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
    EXPECT_FALSE(e);
    Dans(B, J(2021, 12, 1), J(2022, 6, 30));
    v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
    EXPECT_TRUE(TexteErreur(e).contains(u"est dans plusieurs classes"));
}

// Several pupils asked in any order, some without a class, one changed between two asks: each
// is told his own overlaps, never a neighbour's.
TEST_F(AppartenancesDEleve, ChaqueEleveSesPropresChevauchements) {
    const TDateTime septembre = J(2021, 9, 1), janvier = J(2022, 1, 1), juin = J(2022, 6, 30);
    // Unlike Dans, takes the pupil as a parameter, because this test fills the classes of six of
    // them.
    const auto dans = [&](uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
        return Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
            0, TypeGenreRessource::Classe, AClasse, AEleve, ADebut, AFin});
    };
    std::vector<uint32_t> eleves;
    // Expected overlapping memberships, at the same index as the pupil in eleves; the pupil
    // without a class must push an empty entry too, or the later ones would shift.
    std::vector<std::vector<uint32_t>> attendues;
    for (int32_t k = 0; k < 6; ++k) {
        const uint32_t e = Base->CreerEleve(QStringLiteral("E%1").arg(k));
        eleves.push_back(e);
        std::vector<uint32_t> chevauchantes;
        if (k == 2) {
            attendues.push_back({}); // no class at all
            continue;
        }
        const uint32_t a = dans(e, A, septembre, J(2021, 12, 31));
        // For an odd k, B starts on 1 December while A runs to the 31st, so they overlap. For an
        // even k, B starts on 1 January, the day after A ends, and there is no overlap.
        const uint32_t b = dans(e, B, k % 2 ? J(2021, 12, 1) : janvier, juin);
        // In order of number, because the comparison below also depends on the order of the
        // elements.
        if (k % 2) chevauchantes = {std::min(a, b), std::max(a, b)};
        attendues.push_back(chevauchantes);
    }
    const auto v = Creer<TVerificateurClasseDEleve>();
    // Init gives the check its base and table and has to come before the first Tester.
    v->Init(Base.get(), Base->XiEleve);
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
    const auto verifier = [&](size_t AIndice) {
        TPtr<IErreur> erreur;
        // Called directly on the article check, which leaves the overlaps of the last pupil asked
        // in Chevauchantes; they are read before the next call.
        v->Tester(erreur, eleves[AIndice], *options);
        const std::vector<uint32_t> vues(v->Chevauchantes().begin(), v->Chevauchantes().end());
        EXPECT_EQ(vues, attendues[AIndice]) << "pupil " << AIndice;
        EXPECT_EQ(bool(erreur), !attendues[AIndice].empty()) << "pupil " << AIndice;
    };
    // Goes forward, asks pupil 5 twice in a row, then jumps back, so an answer that relied on
    // increasing numbers or was left from the previous pupil would show.
    for (const size_t i : {0, 1, 2, 3, 4, 5, 5, 3, 0, 4, 1, 2}) verifier(i);
    // A change seen at the next ask, for the changed pupil and the others alike.
    const uint32_t c = Base->CreerClasse(u"4C"_s);
    // October falls within A, which ends on 31 December, but not within B, which starts on 1
    // January for pupil 0.
    const uint32_t n = dans(eleves[0], c, J(2021, 10, 1), J(2021, 10, 31));
    const TCardinalDynArray classes0 = Base->XiRelationRessourceEleve->RelationsDEleveDeGenre(
        TypeGenreRessource::Classe, eleves[0]);
    attendues[0] = {classes0.begin(), classes0.end()};
    // Out of the three memberships this leaves the new one and the one in A, the two that overlap;
    // the one in B is dropped.
    std::erase_if(attendues[0], [&](uint32_t r) {
        return r != n && Base->XiRelationRessourceEleve->GetExistant(r).NumeroRessource != A;
    });
    std::sort(attendues[0].begin(), attendues[0].end());
    for (const size_t i : {5, 0, 3, 2, 1, 4}) verifier(i);
}

TEST_F(AppartenancesDEleve, LaCorrectionDesPatchsNeDetruitQueLesAppartenancesDUnJour) {
    const TDateTime septembre = J(2021, 9, 1), juin = J(2022, 6, 30);
    const uint32_t C = Base->CreerClasse(u"4C"_s);
    struct TCas {
        std::vector<std::pair<TDateTime, TDateTime>> Autres; // in B then C, beside A
        const char16_t *Message;
        // Number of memberships left after the correction, the one in A included.
        size_t Restent;
    };
    // First case: B lasts one day and is deleted, A remains. Second: B lasts a month, so neither
    // can go and both remain. Third: B, on 30 June alone, is deleted, but C still overlaps A
    // throughout June, hence two left and a partial correction.
    const TCas cas[] = {
        {{{J(2022, 1, 10), J(2022, 1, 10)}}, u"Suppression de 1 relations.", 1},
        {{{J(2022, 1, 10), J(2022, 2, 10)}}, u"Aucune relation ne peut être supprimée.", 2},
        // Memberships are compared in order of end: all three end on 30 June.
        {{{juin, juin}, {J(2022, 6, 1), juin}},
         u"Suppression de 1 relations. Correction partiel du problème.",
         2},
    };
    for (const TCas &c : cas) {
        // The cases share one base, so the memberships of the previous one are removed before the
        // next is set up.
        for (const uint32_t n : Base->XiRelationRessourceEleve->TousLesNumeros())
            Base->XiRelationRessourceEleve->SupprimerNumeros(TCardinalDynArray{n});
        Dans(A, septembre, juin);
        const uint32_t classes[] = {B, C};
        for (size_t k = 0; k < c.Autres.size(); ++k)
            Dans(classes[k], c.Autres[k].first, c.Autres[k].second);
        TPtr<IErreur> resultat;
        // A static correction called without a verifier object. It deletes one-day memberships and
        // does not cut the longer ones, unlike the overlap check used above.
        TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(*Base, resultat);
        const QString texte = TexteErreur(resultat);
        EXPECT_TRUE(texte.contains(QString::fromUtf16(c.Message))) << texte.toStdString();
        EXPECT_EQ(Appartenances().size(), c.Restent) << texte.toStdString();
    }
}

// The end of the last class is compared with the leaving date, and a later end is brought back to
// it: 30 June becomes 15 May.
TEST_F(AppartenancesDEleve, LaDateDeSortieFermeLaDerniereClasse) {
    const auto verifier = [this] {
        const auto v = Creer<TVerificateurTable>(Base.get(), Base->XiEleve, false);
        v->AjouterVerificationArticle(
            NouvelleVerificationArticle<TVerificateurDateSortieEtabDEleveClasse>());
        const auto options =
            Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger | cVerifForcee));
        TPtr<IErreur> e;
        v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
        return TexteErreur(e);
    };
    const uint32_t a = Dans(A, J(2021, 9, 1), J(2022, 6, 30));
    // Without a leaving date nothing is said.
    EXPECT_TRUE(verifier().isEmpty());
    // Writes the date to the table and not through the pupil service, which could shorten the
    // membership itself and leave the check nothing to find.
    const auto sortie = [this](TDateTime ADate) {
        TypeEleve e = Base->XiEleve->GetExistant(Eleve);
        e.DateSortieEtablissement = ADate;
        Base->XiEleve->Modifier(Eleve, e);
    };
    sortie(J(2022, 5, 15));
    const QString texte = verifier();
    EXPECT_TRUE(texte.contains(
        u"La date de sortie de l'établissement de l'élève DUPONT Léa (15/05/2022) est différente "
        "de celle de sortie de la dernière classe de l'élève (30/06/2022)."_s))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"date de sortie de classe corrigée pour l'élève DUPONT Léa"));
    EXPECT_EQ(Base->XiRelationRessourceEleve->GetExistant(a).DateFin, J(2022, 5, 15));
    // A class ending before the leaving date is sound.
    sortie(J(2022, 5, 20));
    // The membership now ends on 15 May, five days before the new leaving date; a gap in that
    // direction is accepted and not reported.
    EXPECT_TRUE(verifier().isEmpty());
}

TEST_F(AppartenancesDEleve, UnRefusLaisseLesAppartenancesCommeAvant) {
    const TDateTime septembre = J(2021, 9, 1), juin = J(2022, 6, 30);
    const uint32_t a = Dans(A, septembre, juin);
    Dans(B, J(2022, 1, 1), J(2022, 1, 31));
    // Taken before the pass, to compare the full set of rows afterwards.
    const TAppartenances avant = Appartenances();
    // A is the longer membership, so it is the one the correction has to rewrite around January;
    // refusing it makes the repair fail.
    Service->Refusees = {a};
    const QString texte = Verifier();
    EXPECT_TRUE(texte.contains(
        u"Une erreur est survenue lors de la modification de l'appartenance de l'élève DUPONT Léa "
        "à la classe 4A (01/09/2021 - 30/06/2022)."_s))
        << texte.toStdString();
    // Equality of the whole list also rules out a half-done split, such as a second piece of A
    // from 1 February beside the unchanged first one.
    EXPECT_EQ(Appartenances(), avant);
}

// Absences and latenesses after the day the pupil left are counted and go through the pupil
// service; those of the day itself or before stay.
TEST_F(AppartenancesDEleve, LesAbsencesEtRetardsApresLaSortieSontSupprimes) {
    TypeMotifAbsenceEleve ma;
    Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, ma);
    ma.Libelle = u"Motif non encore connu"_s;
    const uint32_t motifAbsence = Base->XiMotifAbsenceEleve->Creer(ma);
    TypeMotifRetard mr = Base->XiMotifRetard->ArticlePredefini(
        TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
    mr.Libelle = u"Motif non encore connu"_s;
    const uint32_t motifRetard = Base->XiMotifRetard->Creer(mr);
    // Turns a date into a place two steps after the first place of that day, since absences and
    // latenesses are stored by place and not by date.
    const auto place = [this](TDateTime ADate) {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate)) + 2;
    };
    const auto absence = [&](TDateTime ADate) {
        TypeAbsenceEleve r = Base->XiAbsenceEleve->Defaut();
        r.NumeroEleve = Eleve;
        r.NumeroMotif = r.NumeroMotifParent = motifAbsence;
        // Start and end are the same place, so the absence lies within a single day.
        r.PlaceDebut = r.PlaceFin = place(ADate);
        return Base->XiAbsenceEleve->Creer(r);
    };
    const auto retard = [&](TDateTime ADate) {
        TypeRetard r;
        Base->XiRetard->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve;
        r.NumeroMotif = motifRetard;
        r.Place = place(ADate);
        return Base->XiRetard->Creer(r);
    };
    const auto verifier = [this] {
        const auto v = Creer<TVerificateurTable>(Base.get(), Base->XiEleve, false);
        v->AjouterVerificationArticle(
            NouvelleVerificationArticle<TVerificateurDateSortieEtabDEleveAbsence>());
        const auto options =
            Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger | cVerifForcee));
        TPtr<IErreur> e;
        v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
        return TexteErreur(e);
    };
    // With 17 May as the leaving date, the absence of the 16th must stay and those of 23 May and 1
    // June must go.
    const uint32_t avant = absence(J(2022, 5, 16)), apres1 = absence(J(2022, 5, 23));
    const uint32_t apres2 = absence(J(2022, 6, 1));
    // The first lateness falls on the leaving day itself and must stay; the second, a week later,
    // must go.
    const uint32_t retardAvant = retard(J(2022, 5, 17)), retardApres = retard(J(2022, 5, 24));
    // Without a leaving date nothing is said.
    EXPECT_TRUE(verifier().isEmpty());
    TypeEleve e = Base->XiEleve->GetExistant(Eleve);
    // Half a day is added on purpose: the date carries a time, which must not change which days
    // count as later.
    e.DateSortieEtablissement = J(2022, 5, 17) + 0.5;
    Base->XiEleve->Modifier(Eleve, e);

    const QString texte = verifier();
    EXPECT_TRUE(texte.contains(u"L'élève DUPONT Léa a des absences (2) et retards (1) postérieurs "
                               u"à sa date de sortie de l'établissement (17/05/2022)."_s))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Les absences et retards postérieurs à la date de sortie "
                               u"(17/05/2022) de l'élève DUPONT Léa ont été supprimés/clôturés"_s));
    // The flags 0 and 1 ask for the deletion of absences and latenesses but leave the class
    // memberships alone.
    EXPECT_EQ(ServiceEleve->Appels, QStringList{u"ModifierDateSortieEtablissement 0 1"_s});
    // The fake service stores the date as received, so a whole day here shows that the verifier
    // removed the half day before the call.
    EXPECT_EQ(Base->XiEleve->GetExistant(Eleve).DateSortieEtablissement, J(2022, 5, 17));
    for (const uint32_t n : {apres1, apres2}) EXPECT_FALSE(Base->XiAbsenceEleve->Existe(n));
    EXPECT_TRUE(Base->XiAbsenceEleve->Existe(avant));
    EXPECT_TRUE(Base->XiRetard->Existe(retardAvant));
    EXPECT_FALSE(Base->XiRetard->Existe(retardApres));
    EXPECT_TRUE(verifier().isEmpty());
}

} // namespace
