/*
 * Checks verifiers for relations between teachers, levels, subjects and periods, and for the
 * sequences of a day. The base fixture installs one fake that carries out on the real tables the
 * three operations left to services: deleting national links, taking a period out of a grouping
 * and refilling the sequences. A test builds a few sound and unsound rows, runs a verifier to
 * report or to correct, then checks the text and which rows remain. A derived fixture adds a
 * meta-subject with its subject and two teachers, and the last test compares corrector counts
 * table by table.
 */
#include "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceProfesseur.h"
#include "verify/contrats/ServicesPeriodesSequencesVerifies.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/RelationProgressionProfesseur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/RelationProfMatiere.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/enseignements/SousMatiere.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/familles/RelationNiveauPeriodeNotation.h"
#include "school/horaires/RegroupementPeriode.h"
#include "school/horaires/RelationRegroupementPeriodePeriodeCalendrier.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationNiveauPalier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/RelationParcoursPeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationEleve.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/RelationProfesseurGEPDisciplineGEP.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfAHE.h"
#include "school/professeurs/RelationProfNiveau.h"
#include "school/professeurs/RelationProfPoleDisciplinaire.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/professeurs/RelationProfesseurEtablissementVS.h"
#include "school/professeurs/RelationProfesseurIndemnite.h"
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"
#include "school/professeurs/RelationProfsIncompatibles.h"
#include "school/professeurs/RelationRemplacantMatiere.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The national links, the groupings' periods and the sequences, on the tables.
class TFauxServicesProfesseursPeriodes : public TObjetInterfacable,
                                         public IServiceRelationProfesseurProfesseurGEP,
                                         public IServiceRegroupementPeriodeVerifie,
                                         public IServiceSequenceHoraireVerifiee {
    TAV_INTERFACES(TFauxServicesProfesseursPeriodes, TObjetInterfacable,
                   IServiceRelationProfesseurProfesseurGEP, IServiceRegroupementPeriodeVerifie,
                   IServiceSequenceHoraireVerifiee)
public:
    explicit TFauxServicesProfesseursPeriodes(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    // The option is ignored: the links given are deleted from the table and nothing more is done.
    void SupprimerTableau(const TCardinalDynArray &ALiens, TypeOptionOperationTableau) override {
        FBase.XiRelationProfesseurProfesseurGEP->SupprimerNumeros(ALiens);
    }
    // Finds the link from the pair of grouping and period and deletes that link; the period itself
    // stays in its own table.
    void SupprimerPeriode(uint32_t ARegroupement, uint32_t APeriode) override {
        auto &liens = *FBase.XiRelationRegroupementPeriodePeriodeCalendrier;
        liens.SupprimerNumeros({liens.NumeroRelation(ARegroupement, APeriode)});
    }
    void RemplirSequencesParDefaut() override {
        // Clearing first matters: with 6 rows present and 8 sequences a day, adding without it
        // would leave 14 rows instead of 8.
        FBase.XiSequenceHoraire->SupprimerNumeros(FBase.XiSequenceHoraire->TousLesNumeros());
        // Positions run from 0 to the day's count less one, so 8 sequences give S0 to S7.
        for (uint32_t s = 0; s < FBase.ParametresGrille->GetSequencesParJour(); ++s)
            FBase.XiSequenceHoraire->Creer(TypeSequenceHoraire{0, s, u"S%1"_s.arg(s), true, true});
    }

private:
    TBaseViVur &FBase;
};

struct VerificateursRelationsProfesseursPeriodes : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Installs the fake under the first of its interfaces; SetUp registers the same object for the
    // other two.
    TPtr<TFauxServicesProfesseursPeriodes> Services =
        InstallerServiceEssai<IServiceRelationProfesseurProfesseurGEP,
                              TFauxServicesProfesseursPeriodes>(*Base);

    void SetUp() override {
        // Each identifier is paired with a pointer cast to its own interface, since the object has
        // a separate part for each one it implements.
        for (const auto &[iid, i] :
             {std::pair{IServiceRegroupementPeriodeVerifie::IID,
                        TPtr<IInterface>(
                            static_cast<IServiceRegroupementPeriodeVerifie *>(Services.get()))},
              std::pair{IServiceSequenceHoraireVerifiee::IID,
                        TPtr<IInterface>(
                            static_cast<IServiceSequenceHoraireVerifiee *>(Services.get()))}})
            Base->DictionnaireExtensions().AjouterExtension(iid, i);
    }
};

// A meta-subject relation on a level needs a service of one of its subjects taught at that
// level (a teacher's, by that teacher, in a subject or one of its sub-subjects); on the level
// with an empty name it goes even with services behind it.
struct RelationsMetaMatiere : VerificateursRelationsProfesseursPeriodes {
    uint32_t Meta = 0, Matiere = 0, Pic = 0, Roy = 0;
    void SetUp() override {
        // The derived SetUp replaces the inherited one, so without this call the grouping and
        // sequence services would not be registered.
        VerificateursRelationsProfesseursPeriodes::SetUp();
        TypeMetaMatiere m;
        Base->XiMetaMatiere->ValeursParDefautDe(m);
        m.Libelle = u"HISTOIRE"_s;
        Meta = Base->XiMetaMatiere->Creer(m);
        TypeMatiere s;
        Base->XiMatiere->ValeursParDefautDe(s);
        s.Code = s.Libelle = u"HG"_s;
        // This link is what makes a service in the subject count for the meta-subject; the
        // relations below name Meta while the services name Matiere.
        s.NumeroMetaMatiere = Meta;
        Matiere = Base->XiMatiere->Creer(s);
        Pic = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        // Roy gets no service in these tests, so a relation in his name has nothing behind it.
        Roy = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"ROY"_s, u"Léo"_s));
    }
    uint32_t Niveau(const QString &L) {
        // Reuses a level that already bears this name, the empty name included, and creates one
        // only when the lookup gives 0.
        const uint32_t n = Base->XiNiveau->NumeroNiveauDeLibelle(L);
        if (n) return n;
        TypeNiveau r;
        Base->XiNiveau->ValeursParDefautDe(r);
        r.Libelle = L;
        return Base->XiNiveau->Creer(r);
    }
    // A class of the level and Pic's service of the subject there.
    void Enseigner(uint32_t ANiveau) {
        // The class is named after the number of classes already there, so successive calls give
        // different names as the table grows.
        TypeClasse c = Base->XiClasse->GetExistant(
            Base->CreerClasse(u"C%1"_s.arg(Base->XiClasse->TousLesNumeros().size())));
        c.NumeroNiveau = ANiveau;
        Base->XiClasse->Modifier(c.Ident, c);
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        r.NumeroMatiere = Matiere;
        r.NumeroClasse = c.Ident;
        r.NumeroProfesseur = Pic;
        const uint32_t n = Base->XiService->Creer(r);
        // The service is its own parent, but its Ident is known only after creation: hence the
        // second read and write.
        r = Base->XiService->GetExistant(n);
        r.IdentServicePere = r.Ident;
        Base->XiService->Modifier(n, r);
    }
};

TEST_F(RelationsMetaMatiere, NiveauxEtServices) {
    const uint32_t sixieme = Niveau(u"6e"_s), cinquieme = Niveau(u"5e"_s);
    const uint32_t vide = Niveau(QString());
    // The 6e and the nameless level both get a class with a service; the 5e gets none. Each bad
    // relation below thus has a single reason to be reported.
    Enseigner(sixieme);
    Enseigner(vide);
    auto &relations = *Base->XiRelationNiveauMetaMatiere;
    const uint32_t nomme = relations.Creer({0, sixieme, Meta, 1, true});
    const uint32_t sansNom = relations.Creer({0, vide, Meta, 2, true});
    const uint32_t sansService = relations.Creer({0, cinquieme, Meta, 3, true});
    const QString test =
        VerifierTable<TVerificateurRelationNiveauMetaMatiere>(*Base, &relations, false);
    // A service exists at this level, so the report can only come from its empty name. The text is
    // compared character by character and has to change together with the verifier's message.
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationNiveauMetaMatiere"_s, sansNom)
                    .contains(u"Référénce NumeroNiveau Bidon"));
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationNiveauMetaMatiere"_s, sansService)
                    .contains(u"RelationNiveauMetaMatiere sans service lié"))
        << test.toStdString();
    // The sound relation must have no entry at all in the report.
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationNiveauMetaMatiere"_s, nomme), QString());
    VerifierTable<TVerificateurRelationNiveauMetaMatiere>(*Base, &relations, true);
    EXPECT_FALSE(relations.Existe(sansNom));
    EXPECT_FALSE(relations.Existe(sansService));
    EXPECT_TRUE(relations.Existe(nomme));
}

TEST_F(RelationsMetaMatiere, ProfesseursEtServices) {
    const uint32_t sixieme = Niveau(u"6e"_s), cinquieme = Niveau(u"5e"_s);
    Enseigner(sixieme);
    auto &relations = *Base->XiRelationProfMetaMatiere;
    // Starts from the table's default row, so the relations differ only by teacher and level.
    const auto relation = [&](uint32_t AProfesseur, uint32_t ANiveau) {
        TypeRelationProfMetaMatiere r = relations.Defaut();
        r.NumeroProfesseur = AProfesseur;
        r.NumeroMetaMatiere = Meta;
        r.NumeroNiveau = ANiveau;
        return relations.Creer(r);
    };
    // Pic teaches in 6e. The second relation keeps the teacher and changes the level, the third
    // keeps the level and changes the teacher: a check that looked at just one of the two would
    // let one of them through.
    const uint32_t sain = relation(Pic, sixieme);
    const uint32_t autreNiveau = relation(Pic, cinquieme);
    const uint32_t autreProfesseur = relation(Roy, sixieme);
    // Corrects without a reporting run before it: the same run has to name the bad relations and
    // delete them.
    const QString correction =
        VerifierTable<TVerificateurRelationProfMetaMatiere>(*Base, &relations, true);
    for (const uint32_t n : {autreNiveau, autreProfesseur}) {
        EXPECT_TRUE(correction.contains(
            u"Vérification : RelationProfMetaMatiere sans service lié numéro %1"_s.arg(n)))
            << correction.toStdString();
        EXPECT_FALSE(relations.Existe(n));
    }
    EXPECT_TRUE(relations.Existe(sain));
}

TEST_F(VerificateursRelationsProfesseursPeriodes, UnLienParFicheNationale) {
    TypeProfesseurGEP r;
    Base->XiProfesseurGEP->ValeursParDefautDe(r);
    // AB12 is the individual number that the links to this sheet are compared with.
    r.NumeroIndividu = r.Nom = u"AB12"_s;
    r.NumeroEtablissementBase = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    const uint32_t fiche = Base->XiProfesseurGEP->Creer(r);
    auto &liens = *Base->XiRelationProfesseurProfesseurGEP;
    // Creates a new teacher for each link, named after the number of links so far, so several
    // teachers end up sharing one national sheet.
    const auto lien = [&](const QString &AIndividu) {
        const uint32_t p = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(u"P%1"_s.arg(liens.NombreArticles()), u"Ana"_s));
        return liens.Creer(TypeRelationProfesseurProfesseurGEP{0, p, fiche, AIndividu, RP_Epp});
    };
    // Three links to the same sheet: one with its exact number, one differing by case, and one
    // with another number altogether.
    const uint32_t exact = lien(u"AB12"_s), casse = lien(u"ab12"_s), autre = lien(u"ZZ99"_s);
    const auto verifier = [&](bool C) {
        return VerifierTable<TVerificateurRelationProfesseurProfesseurGEP>(*Base, &liens, C);
    };
    // The expected text stops after "professeur=", so the test fixes the link and the sheet but
    // not the teacher number that follows.
    EXPECT_TRUE(verifier(false).contains(
        u"NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP "
        u"%1 (professeurGEP=%2 professeur="_s.arg(exact)
            .arg(fiche)));
    // ZZ99 does not match the sheet's AB12 even when case is ignored, so this is the link given
    // up.
    EXPECT_TRUE(verifier(true).contains(
        u"Suppression du RelationProfesseurProfesseurGEP numéro %1"_s.arg(autre)));
    EXPECT_FALSE(liens.Existe(autre));
    // A difference of case only: both stay, and are met again at each run.
    EXPECT_TRUE(verifier(true).contains(u"référencé plusieurs fois"));
    EXPECT_TRUE(liens.Existe(exact));
    EXPECT_TRUE(liens.Existe(casse));
}

TEST_F(VerificateursRelationsProfesseursPeriodes, PeriodesDUnRegroupementDansUnCalendrier) {
    // The link between a period and a calendar also names an alternance; the predefined empty one
    // serves for all of them here.
    const uint32_t vide = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t k1 = Base->XiCalendrier->Creer(TypeCalendrier{0, u"K1"_s, Personnalise, 1});
    const uint32_t k2 = Base->XiCalendrier->Creer(TypeCalendrier{0, u"K2"_s, Personnalise, 2});
    // Creates a period and attaches it to each calendar listed; two calendars in the list make a
    // period that no grouping may keep.
    const auto periode = [&](const QString &L, std::initializer_list<uint32_t> ACalendriers) {
        TypePeriodeCalendrier p;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(p);
        p.Libelle = L;
        const uint32_t n = Base->XiPeriodeCalendrier->Creer(p);
        for (const uint32_t k : ACalendriers)
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                TypeRelationAlternancePeriodeCalendrierCalendrier{0, OCRAPCC_Utilisateur, vide, n,
                                                                  k});
        return n;
    };
    // T1 and T2 belong to K1 alone, D to both calendars and A to K2 alone. With K1 as the
    // grouping's calendar, D is wrong for having two and A for having another one.
    const uint32_t t1 = periode(u"T1"_s, {k1}), t2 = periode(u"T2"_s, {k1}),
                   deux = periode(u"D"_s, {k1, k2}), ailleurs = periode(u"A"_s, {k2});
    const uint32_t g = Base->XiRegroupementPeriode->Creer(TypeRegroupementPeriode{0, u"G"_s});
    auto &liens = *Base->XiRelationRegroupementPeriodePeriodeCalendrier;
    for (const uint32_t p : {t1, t2, deux, ailleurs})
        liens.Creer(TypeRelationRegroupementPeriodePeriodeCalendrier{0, g, p});
    const auto verifier = [&](bool C) {
        return VerifierTable<TVerificateurRelationRegroupementPeriodePeriodeCalendrier>(*Base,
                                                                                        &liens, C);
    };
    const QString test = verifier(false);
    EXPECT_TRUE(test.contains(
        u"Le regroupement %1 possede une periode %2 rattachée à plusieurs calendriers"_s.arg(g).arg(
            deux)))
        << test.toStdString();
    // The four numbers are, in order, the grouping, the period at fault, that period's calendar k2
    // and the grouping's calendar k1.
    EXPECT_TRUE(test.contains(u"Le regroupement %1 possede une periode %2(%3) d'un calendrier "
                              u"different du calendrier %4"_s.arg(g)
                                  .arg(ailleurs)
                                  .arg(k2)
                                  .arg(k1)));
    verifier(true);
    // The parentheses are needed: the preprocessor does not treat braces as grouping and would
    // split the macro's arguments at the comma between t1 and t2.
    EXPECT_EQ(liens.PeriodesDeRegroupement(g), (TCardinalDynArray{t1, t2}));
    // With D and A out, the grouping has a single calendar and a new report must be empty.
    EXPECT_EQ(verifier(false), QString());
}

TEST_F(VerificateursRelationsProfesseursPeriodes, UneSequenceParSequenceDuJour) {
    Base->ParametresGrille->SetSequencesParJour(8);
    // Clears the rows the base may already hold, so that the table has exactly the 6 created next
    // against a setting of 8.
    Base->XiSequenceHoraire->SupprimerNumeros(Base->XiSequenceHoraire->TousLesNumeros());
    for (uint32_t s = 0; s < 6; ++s)
        Base->XiSequenceHoraire->Creer(TypeSequenceHoraire{0, s, u"S%1"_s.arg(s), true, true});
    const auto verifier = [&](bool C) {
        return VerifierTable<TVerificateurSequenceHoraire>(*Base, Base->XiSequenceHoraire, C);
    };
    EXPECT_TRUE(verifier(false).contains(
        u"Nombre articles sequence incohérent avec le nombre de séquences par jour"));
    verifier(true);
    // The correction brings the table to the day's count: positions 0 to 5 existed, and after the
    // refill there are 0 to 7.
    EXPECT_EQ(Base->XiSequenceHoraire->NombreArticles(), 8);
    EXPECT_EQ(verifier(false), QString());
}

TEST_F(VerificateursRelationsProfesseursPeriodes, ChaqueCorrecteurTrouveSonChamp) {
    // A reference to the fixture's pointer, giving the macro a short name without making another
    // owner of the base.
    const TPtr<TBaseEcoleEssai> &b = Base;
    // A table added to these verifiers needs its own line here, or the loop below will not look at
    // its correctors.
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, RelationNiveauMetaMatiere, 2),
        TAV_CAS_CORRECTEURS(b, RelationNiveauPalier, 2),
        TAV_CAS_CORRECTEURS(b, RelationNiveauPeriodeNotation, 2),
        TAV_CAS_CORRECTEURS(b, RelationPalierPilierDeCompetence, 2),
        TAV_CAS_CORRECTEURS(b, RelationParcoursPeriodeNotation, 2),
        TAV_CAS_CORRECTEURS(b, RelationPeriodeNotationClasse, 3),
        TAV_CAS_CORRECTEURS(b, RelationPeriodeNotationEleve, 3),
        TAV_CAS_CORRECTEURS(b, RelationPeriodeNotationService, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfAHE, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfesseurDiscipline, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfesseurEtablissementVS, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfesseurGEPDisciplineGEP, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfesseurIndemnite, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfesseurProfesseurGEP, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfMatiere, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfMetaMatiere, 3),
        TAV_CAS_CORRECTEURS(b, RelationProfNiveau, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfPoleDisciplinaire, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfsIncompatibles, 2),
        TAV_CAS_CORRECTEURS(b, RelationProgressionProfesseur, 2),
        TAV_CAS_CORRECTEURS(b, RelationRegroupementPeriodePeriodeCalendrier, 2),
        TAV_CAS_CORRECTEURS(b, RelationRemplacantMatiere, 2),
        TAV_CAS_CORRECTEURS(b, ServiceGEP, 6),
        TAV_CAS_CORRECTEURS(b, SessionConseil, 1),
        TAV_CAS_CORRECTEURS(b, SousMatiere, 1),
        TAV_CAS_CORRECTEURS(b, SequenceHoraire, 0),
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists all the tables whose two
    // counts differ, each by its name.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
