/*
 * Tests the verifier of the links between pupils and their classes, parts and groups, on a small
 * school with known dates. One fake object stands for the three services the verifier corrects
 * through; it changes the tables directly and notes some calls in Appels, so a test can check both
 * the resulting rows and the requests made. Tests add faulty links to the sound school, run either
 * the whole verifier or one unit check, then compare the text, the links and the noted calls.
 * Where a fault is repaired, a second full run with an empty result shows that the repair holds.
 */
#include "verify/eleves/VerificateurRelationRessourceEleve.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/ElevesEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"
#include "verify/contrats/ServicesRelationRessourceEleveVerifies.h"

#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The membership services on the tables, each call noted.
class TFauxServicesAppartenances : public TObjetInterfacable,
                                   public IServiceRelationRessourceEleveVuz,
                                   public IServiceGestionRessourcesDeleveVerifiee,
                                   public IServiceSynchronisationPartieGAPEleve {
    TAV_INTERFACES(TFauxServicesAppartenances, TObjetInterfacable,
                   IServiceRelationRessourceEleveVuz, IServiceGestionRessourcesDeleveVerifiee,
                   IServiceSynchronisationPartieGAPEleve)
public:
    explicit TFauxServicesAppartenances(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Calls in the order received, as text with their arguments. Creations and modifications are
    // not noted, so an empty list does not by itself mean that nothing was written.
    QStringList Appels;
    // When set, a synchronisation is noted but has no effect, which lets a test play a correction
    // that fails.
    bool SynchroniserSansRien = false;

    void CreerAvecDates(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AEleve,
                        const TDateTime &ADebut, const TDateTime &AFin, uint32_t &ACree) override {
        // The new number goes back through ACree; the leading 0 in the record is only a
        // placeholder for it.
        ACree = FBase.XiRelationRessourceEleve->Creer(
            TypeRelationRessourceEleve{0, AGenre, ARessource, AEleve, ADebut, AFin});
    }
    void Modifier(uint32_t ARelation, TypeRelationRessourceEleve &ARecord) override {
        FBase.XiRelationRessourceEleve->Modifier(ARelation, ARecord);
    }
    void Detruire(uint32_t ARelation) override {
        Appels.append(u"Detruire %1"_s.arg(ARelation));
        FBase.XiRelationRessourceEleve->SupprimerNumeros(TCardinalDynArray{ARelation});
    }
    TPtr<IResultat> DetruireTableau(std::span<const uint32_t>,
                                    TypeOptionOperationTableau) override {
        return nullptr;
    }
    // Cuts the part's memberships of the pupil to the days after AFin.
    void EnleverLEleveDeLaPartieEntreLesDates(uint32_t AEleve, uint32_t APartie,
                                              const TDateTime &ADebut, const TDateTime &AFin,
                                              bool ADerniereNote, bool AForcer) override {
        Appels.append(
            u"Enlever %1 %2 %3 %4"_s.arg(ADebut).arg(AFin).arg(ADerniereNote).arg(AForcer));
        TXiRelationRessourceEleve &t = *FBase.XiRelationRessourceEleve;
        for (const uint32_t n :
             t.RelationsDEleveDeGenre(TypeGenreRessource::PartieDivision, AEleve))
            if (TypeRelationRessourceEleve r = t.GetExistant(n); r.NumeroRessource == APartie) {
                // Only the start moves: a part held from the 3rd and removed up to the 9th now
                // starts on the 10th. The end date and ADebut play no role here.
                r.DateDebut = AFin + 1;
                t.Modifier(n, r);
            }
    }
    // Gives the pupil his own part of the class with the class's dates.
    void SynchroniserPartieGAPEleve(uint32_t AClasse, uint32_t AEleve) override {
        Appels.append(u"Synchroniser %1"_s.arg(AEleve));
        // The call is noted before this exit, so the attempt still shows in Appels.
        if (SynchroniserSansRien) return;
        TypePartieDeClasse p;
        FBase.XiPartieDeClasse->ValeursParDefautDe(p);
        p.NumeroClasse = AClasse;
        // The part goes into the class's existing pupil partition, so a test must create that
        // partition before a synchronisation can be useful.
        p.NumeroPartition = FBase.XiPartition->PartitionEleveDeLaClasse(AClasse);
        p.Nom = u"Partie %1"_s.arg(AEleve);
        p.GenerationAutomatique = GAPEleve;
        // The pupil's number is stored as the generation value, which ties this automatic part to
        // that one pupil.
        p.ValeurGeneration = AEleve;
        const uint32_t partie = FBase.XiPartieDeClasse->Creer(p);
        TXiRelationRessourceEleve &t = *FBase.XiRelationRessourceEleve;
        for (const uint32_t n : t.RelationsDEleveDeGenre(TypeGenreRessource::Classe, AEleve))
            if (const TypeRelationRessourceEleve r = t.GetExistant(n); r.NumeroRessource == AClasse)
                t.Creer(TypeRelationRessourceEleve{0, TypeGenreRessource::PartieDivision, partie,
                                                   AEleve, r.DateDebut, r.DateFin});
    }

private:
    TBaseViVur &FBase;
};

// The pupils' school of the queries' tests, its three weeks from 3 to 21 September 2018.
struct Appartenances : TElevesEssai {
    // Kept by the fixture so that tests can read the calls and change the behaviour of the very
    // object that is registered.
    TPtr<TFauxServicesAppartenances> Faux;

    void SetUp() override {
        // This override replaces the parent's SetUp, so the school has to be built by an explicit
        // call, before the services are attached to it.
        TElevesEssai::SetUp();
        Faux = Creer<TFauxServicesAppartenances>(*Base);
        auto &extensions = Base->DictionnaireExtensions();
        // The object is registered three times, once under each interface's identifier. Each cast
        // selects the matching base, because the three interfaces are separate bases of the object
        // and one pointer cannot serve for the others.
        extensions.AjouterExtension(
            IServiceRelationRessourceEleveVuz::IID,
            TPtr<IInterface>(static_cast<IServiceRelationRessourceEleveVuz *>(Faux.get())));
        extensions.AjouterExtension(
            IServiceGestionRessourcesDeleveVerifiee::IID,
            TPtr<IInterface>(static_cast<IServiceGestionRessourcesDeleveVerifiee *>(Faux.get())));
        extensions.AjouterExtension(
            IServiceSynchronisationPartieGAPEleve::IID,
            TPtr<IInterface>(static_cast<IServiceSynchronisationPartieGAPEleve *>(Faux.get())));
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurRelationRessourceEleve>(
            *Base, Base->XiRelationRessourceEleve, ACorriger);
    }
    // Runs a single check, given as a template argument, outside the table run. It suits checks
    // whose effect differs from that of a whole run, and returns the error as text.
    template <void (*F)(TBaseViVur &, TPtr<IErreur> &)> QString Unitaire() {
        TPtr<IErreur> resultat;
        F(*Base, resultat);
        return TexteErreur(resultat);
    }
    const TypeRelationRessourceEleve &Rel(uint32_t ARelation) {
        return Base->XiRelationRessourceEleve->GetExistant(ARelation);
    }
};

// Every membership, for a verify-only run to leave equal.
std::vector<std::tuple<uint32_t, uint32_t, uint32_t, TDateTime, TDateTime>>
ClicheAppartenances(TBaseViVur &ABase) {
    // The values are copied out, so the picture does not follow later changes and can be compared
    // with a second one.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, TDateTime, TDateTime>> v;
    for (const uint32_t n : ABase.XiRelationRessourceEleve->TousLesNumeros()) {
        const TypeRelationRessourceEleve &r = ABase.XiRelationRessourceEleve->GetExistant(n);
        v.emplace_back(n, r.NumeroRessource, r.NumeroEleve, r.DateDebut, r.DateFin);
    }
    return v;
}

TEST_F(Appartenances, LesCorrecteursTrouventLeursChampsEtLaBaseSainePasse) {
    // Both correctors must be retained, and the untouched school must pass even in correcting
    // mode. The other tests rely on this: what they see reported then comes from the links they
    // add.
    EXPECT_EQ(CorrecteursRetenus<TVerificateurRelationRessourceEleve>(
                  *Base, Base->XiRelationRessourceEleve),
              2);
    EXPECT_EQ(Verifier(true), QString());
    EXPECT_TRUE(Faux->Appels.isEmpty());
}

TEST_F(Appartenances, LesFautesRapporteesSansCorrectionNeChangentRien) {
    // Emma receives three faults at once: a link of a genre the verifier refuses, a link whose
    // start and end are swapped, and one that starts before the school year.
    const uint32_t groupe = Lier(Emma, TypeGenreRessource::Groupe, G, Debut, Fin);
    const uint32_t inversee = Lier(Emma, TypeGenreRessource::Classe, B, Fin, Debut);
    // Ten days before 3 September is 24 August and two days after is the 5th, the two dates quoted
    // in the expected message. Only the start is out of the year.
    const uint32_t avant = Lier(Emma, TypeGenreRessource::Classe, A, Debut - 10, Debut + 2);
    // Anne's A1 starts before her 6A: her class is cut to week 2.
    const uint32_t anneA =
        Base->XiRelationRessourceEleve->RelationsDEleveDeGenre(TypeGenreRessource::Classe, Anne)[0];
    // A copy is edited and written back. Anne's class now starts on the 10th while her part still
    // starts on the 3rd, so for a week she is in the part without being in its class.
    TypeRelationRessourceEleve r = Rel(anneA);
    r.DateDebut = J(2018, 9, 10);
    Base->XiRelationRessourceEleve->Modifier(anneA, r);

    const auto cliche = ClicheAppartenances(*Base);
    const QString test = Verifier(false);
    for (const char16_t *texte :
         {u"GenreRessource incorrect", u"Date de relation incoherente : ",
          u"La relation possède au moins une borne hors de l'année scolaire (24/08/2018 - "
          u"05/09/2018)",
          u"Eleve dans une partie sans être dans la classe de la partie"})
        EXPECT_TRUE(test.contains(QString::fromUtf16(texte))) << test.toStdString();
    EXPECT_EQ(ClicheAppartenances(*Base), cliche);
    // A report run must not call the services either, not even for a call that would change
    // nothing.
    EXPECT_TRUE(Faux->Appels.isEmpty());

    const QString texte = Verifier(true);
    EXPECT_FALSE(Base->XiRelationRessourceEleve->Existe(groupe)) << texte.toStdString();
    // The swapped link is destroyed once, through the service, although several checks of the run
    // may meet it.
    EXPECT_EQ(Faux->Appels.count(u"Detruire %1"_s.arg(inversee)), 1);
    EXPECT_TRUE(texte.contains(u"Suppression de la relation"_s));
    // A link that overlaps the year is trimmed, not deleted: its start moves from 24 August to 3
    // September and its end, already inside, stays.
    EXPECT_EQ(Rel(avant).DateDebut, Debut);
    EXPECT_EQ(Rel(avant).DateFin, Debut + 2);
    // The part loses the days before the class, the day before the 10th included.
    EXPECT_TRUE(Faux->Appels.contains(u"Enlever %1 %2 1 1"_s.arg(Debut).arg(J(2018, 9, 9))));
    // The trimmed part, the trimmed link and the two deletions must leave no new fault behind.
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Appartenances, UneRelationHorsAnneeNEstSupprimeeQueParSaCorrectionUnitaire) {
    // With the year starting on 3 September this link runs from 4 to 14 August, so no day of it
    // falls inside.
    const uint32_t horsAnnee = Lier(Emma, TypeGenreRessource::Classe, A, Debut - 30, Debut - 20);
    // A whole run leaves it: its bounds are not pulled into the year.
    Verifier(true);
    EXPECT_EQ(Rel(horsAnnee).DateDebut, Debut - 30);
    const QString texte = Unitaire<
        &TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire>();
    EXPECT_TRUE(texte.contains(u"La relation est hors année scolaire (04/08/2018 - 14/08/2018)"_s))
        << texte.toStdString();
    // The unit check deletes the link, where the whole run above left it with its dates unchanged.
    EXPECT_FALSE(Base->XiRelationRessourceEleve->Existe(horsAnnee));
}

TEST_F(Appartenances, DeuxPartiesGaevSoeursSontRapporteesSeulement) {
    // X and Y lie in the same partition. Anne is in X from the 3rd and in Y from the 10th, both to
    // the 21st, so the two overlap from the 10th onwards.
    const uint32_t gaev = CreerPartition(A, GAPAucun, true);
    const uint32_t x = CreerPartie(A, gaev, u"X"_s), y = CreerPartie(A, gaev, u"Y"_s);
    Lier(Anne, TypeGenreRessource::PartieDivision, x, Debut, Fin);
    Lier(Anne, TypeGenreRessource::PartieDivision, y, J(2018, 9, 10), Fin);
    const auto cliche = ClicheAppartenances(*Base);
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(
        u"appartient en même temps à la partie GAEV X et aux parties de la même partition : Y, "_s))
        << texte.toStdString();
    // The clash is told from both sides, once for X naming Y and once for Y naming X.
    EXPECT_TRUE(texte.contains(u"partie GAEV Y et aux parties de la même partition : X, "_s));
    // Correction was asked for, yet the links are unchanged: the verifier does not choose which
    // part the pupil should leave.
    EXPECT_EQ(ClicheAppartenances(*Base), cliche);
}

TEST_F(Appartenances, UneRelationDeRessourceReserveeEstSupprimee) {
    // The table's own empty class serves as the reserved resource; were its number 0, the link
    // below would not test the case.
    const uint32_t vide = Base->XiClasse->NumeroClasseVide();
    ASSERT_NE(vide, 0u);
    const uint32_t r = Lier(Emma, TypeGenreRessource::Classe, vide, Debut, Fin);
    const QString texte = Unitaire<
        &TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon>();
    EXPECT_TRUE(texte.contains(u"est présent dans la classe bidon du 03/09/2018 au 21/09/2018."_s))
        << texte.toStdString();
    EXPECT_FALSE(Base->XiRelationRessourceEleve->Existe(r));
}

TEST_F(Appartenances, LaPartieDeLEleveSuitSesClasses) {
    CreerPartition(B, GAPEleve);
    // Chloé and Bruno have no part of their own in 6B: one attempt each, then tested again.
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Correction de partie de classe à l'élève desynchronisée"_s))
        << texte.toStdString();
    // The lists are compared whole, so the order counts too. One call per pupil is enough because
    // the fake creates the part, and the test made after it succeeds.
    EXPECT_EQ(Faux->Appels,
              (QStringList{u"Synchroniser %1"_s.arg(Bruno), u"Synchroniser %1"_s.arg(Chloe),
                           u"Synchroniser %1"_s.arg(David)}));
    // The lookup by class and pupil finds the new part, so the fake filled in the partition and
    // the generation value as the lookup needs them.
    const uint32_t partie = Base->XiPartieDeClasse->PartieEleveDeLaClasse(B, Chloe);
    ASSERT_NE(partie, 0u);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Appartenances, UneSynchronisationSansEffetEstRapporteeALaSecondeTentative) {
    CreerPartition(A, GAPEleve);
    // The partition has no part for Anne, and with this flag the call will not create one, so the
    // second test finds the same fault again.
    Faux->SynchroniserSansRien = true;
    const QString texte = Verifier(true);
    EXPECT_TRUE(
        texte.contains(u"Correction impossible pour partie de classe à l'élève desynchronisée"_s))
        << texte.toStdString();
    // One attempt only: after the failed retest the verifier reports the fault instead of asking
    // again.
    EXPECT_EQ(Faux->Appels.count(u"Synchroniser %1"_s.arg(Anne)), 1);
}

} // namespace
