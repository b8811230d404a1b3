/*
 * Tests the verifiers for school exams and school report evaluations, and counts the field
 * correctors kept by a wider set of verifiers. Each test creates its own base, fills in the rows
 * it needs and, where a correction goes through a service, installs a small fake that writes to
 * that base. The repair tests run the table first without correction to read the messages, then
 * with it to see which rows changed or went.
 */
#include "verify/notation/VerificateursLivretExamens.h"

#include "verify/contrats/ServicesLivretExamensVerifies.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/EvaluationLivretScolaire.h"
#include "school/enseignements/ItemLivretScolaire.h"
#include "school/enseignements/MetaMatiereItalie.h"
#include "school/enseignements/NomenclatureMetaMatiereItalie.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/notation/ECTSEleve.h"
#include "school/notation/MentionParNiveauItalie.h"
#include "school/notation/MoyenneEleveSaisie.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/NiveauMaitriseEleveService.h"
#include "school/notation/NoteExamen.h"
#include "school/suivi/InfosBrevetEleve.h"
#include "school/suivi/InfosLivretScolaireEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceExamen : public TObjetInterfacable, public IServiceExamenScolaireVerifie {
    TAV_INTERFACES(TFauxServiceExamen, TObjetInterfacable, IServiceExamenScolaireVerifie)
public:
    explicit TFauxServiceExamen(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Changes the origin alone: the row is copied, edited and written back, so labels and other
    // fields survive.
    void ModifierOrigineCreation(uint32_t AExamen,
                                 TypeOrigineCreationExamenScolaire AOrigine) override {
        TypeExamenScolaire e = *FBase.XiExamenScolaire->Get(AExamen);
        e.OrigineCreation = AOrigine;
        FBase.XiExamenScolaire->Modifier(AExamen, e);
    }

private:
    TBaseViVur &FBase;
};

TEST(VerificateursLivretExamens, UnSeulExamenParOriginePredefinie) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    InstallerServiceEssai<IServiceExamenScolaireVerifie, TFauxServiceExamen>(*base);
    // A damaged base: the key that keeps predefined exams unique is suspended, as a file read
    // with duplicates leaves it.
    for (TIndexComparaison_ *i : base->XiExamenScolaire->IndexTries())
        if (i->AdmetLignesUniques() && !i->EstUnique()) i->SuspendreCleUnique();
    const auto examen = [&](const QString &AAbreviation) {
        TypeExamenScolaire e = base->XiExamenScolaire->Defaut();
        e.OrigineCreation = OCES_Pre_SerieGenerale;
        e.Abreviation = e.LibelleCourt = e.LibelleLong = AAbreviation;
        // The number returned is checked below for the second exam, since a refused row would
        // leave nothing to test.
        return base->XiExamenScolaire->Ajouter(e);
    };
    // The new base may already hold an exam of this origin. It is then taken as the first, so that
    // there are exactly two either way.
    uint32_t premier = base->XiExamenScolaire->NumeroExamenDOrigine(OCES_Pre_SerieGenerale);
    if (premier == 0) premier = examen(u"DNB1"_s);
    const uint32_t second = examen(u"DNB2"_s);
    ASSERT_NE(second, 0u);
    const QString test =
        VerifierTable<TVerificateurExamenScolaire>(*base, base->XiExamenScolaire, false);
    // Without correction nothing changes between rows, so each of the two sees the other and both
    // are reported.
    EXPECT_EQ(test.count(u"Trop d'articles préexistants de type OCES_Pre_SerieGenerale !"_s), 2)
        << test.toStdString();
    VerifierTable<TVerificateurExamenScolaire>(*base, base->XiExamenScolaire, true);
    // Rows are tested in number order. The lower one meets a duplicate and becomes a user exam;
    // when the higher one is tested it is alone and keeps the predefined origin. With numbers 1
    // and 2, exam 1 changes and exam 2 stays.
    const uint32_t lePremierTeste = std::min(premier, second), lAutre = std::max(premier, second);
    EXPECT_EQ(base->XiExamenScolaire->Get(lePremierTeste)->OrigineCreation, OCES_Utilisateur);
    EXPECT_EQ(base->XiExamenScolaire->Get(lAutre)->OrigineCreation, OCES_Pre_SerieGenerale);
    EXPECT_EQ(VerifierTable<TVerificateurExamenScolaire>(*base, base->XiExamenScolaire, false),
              QString());
}

TEST(VerificateursLivretExamens, EvaluationDUneAutreFiliereSupprimee) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const auto filiere = [&](const QString &ALibelle) {
        TypeFiliere f = base->XiFiliere->Defaut();
        f.LibelleCourt = f.LibelleLong = ALibelle;
        return base->XiFiliere->Creer(f);
    };
    const uint32_t generale = filiere(u"GEN"_s), pro = filiere(u"PRO"_s);
    TypeMetaMatiere m = base->XiMetaMatiere->Defaut();
    m.Libelle = m.LibelleLong = u"MATHEMATIQUES"_s;
    // Both teachings share this meta-subject, so the stream is the only thing that sets the two
    // items apart.
    const uint32_t maths = base->XiMetaMatiere->Creer(m);
    // An item reaches its stream through its teaching, so a teaching is made for each item.
    const auto item = [&](uint32_t AFiliere) {
        TypeEnseignementLivretScolaire e = base->XiEnseignementLivretScolaire->Defaut();
        e.NumeroFiliere = AFiliere;
        e.NumeroMetaMatiere = maths;
        const uint32_t ens = base->XiEnseignementLivretScolaire->Creer(e);
        TypeItemLivretScolaire i = base->XiItemLivretScolaire->Defaut();
        i.NumeroEnseignementLivretScolaire = ens;
        i.Libelle = u"Item %1"_s.arg(AFiliere);
        return base->XiItemLivretScolaire->Creer(i);
    };
    const uint32_t itemGeneral = item(generale), itemPro = item(pro);
    const uint32_t eleve = base->CreerEleve(u"DURAND"_s);
    TypeEleve e = *base->XiEleve->Get(eleve);
    // The pupil's own stream is the reference against which the stream of each evaluated item is
    // compared.
    e.NumeroFiliere = generale;
    base->XiEleve->Modifier(eleve, e);
    const auto evaluation = [&](uint32_t AItem) {
        return base->XiEvaluationLivretScolaire->Creer(
            TypeEvaluationLivretScolaire{0, eleve, AItem, 3});
    };
    // Same pupil and same value: only the item differs. The one under GEN must survive and the one
    // under PRO must go.
    const uint32_t bonne = evaluation(itemGeneral), autre = evaluation(itemPro);
    const QString test = VerifierTable<TVerificateurEvaluationLivretScolaire>(
        *base, base->XiEvaluationLivretScolaire, false);
    EXPECT_TRUE(test.contains(
        u"Evaluation de livret scolaire (dans filière PRO) incompatible avec la filiere GEN"_s))
        << test.toStdString();
    EXPECT_TRUE(test.contains(u"- Discipline MATHEMATIQUES"_s)) << test.toStdString();
    VerifierTable<TVerificateurEvaluationLivretScolaire>(*base, base->XiEvaluationLivretScolaire,
                                                         true);
    EXPECT_TRUE(base->XiEvaluationLivretScolaire->Existe(bonne));
    EXPECT_FALSE(base->XiEvaluationLivretScolaire->Existe(autre));
}

class TFauxServiceEvaluation : public TObjetInterfacable,
                               public IServiceEvaluationLivretScolaireVerifiee {
    TAV_INTERFACES(TFauxServiceEvaluation, TObjetInterfacable,
                   IServiceEvaluationLivretScolaireVerifiee)
public:
    explicit TFauxServiceEvaluation(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Deletes straight from the table and keeps no call list; the test judges by which rows still
    // exist.
    void Supprimer(uint32_t AEvaluation) override {
        FBase.XiEvaluationLivretScolaire->SupprimerNumeros(TCardinalDynArray{AEvaluation});
    }

private:
    TBaseViVur &FBase;
};

// Language levels (above 4) in a subject that is neither a living language nor a reinforced
// language: every evaluation of that subject's items goes, whatever its value.
TEST(VerificateursLivretExamens, NiveauxDeLangueHorsDesLangues) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    InstallerServiceEssai<IServiceEvaluationLivretScolaireVerifiee, TFauxServiceEvaluation>(*base);
    TypeFiliere f = base->XiFiliere->Defaut();
    f.LibelleCourt = f.LibelleLong = u"GEN"_s;
    const uint32_t filiere = base->XiFiliere->Creer(f);
    const uint32_t eleve = base->CreerEleve(u"DURAND"_s);
    TypeEleve e = *base->XiEleve->Get(eleve);
    // Items and pupil share one stream, so the stream check finds nothing and only the language
    // check can remove a row.
    e.NumeroFiliere = filiere;
    base->XiEleve->Modifier(eleve, e);
    // Builds the full chain from meta-subject to teaching to item. The long label differs from the
    // short one so that the test can tell which of them the message quotes.
    const auto item = [&](const QString &ALibelle, bool ALVE) {
        TypeMetaMatiere m = base->XiMetaMatiere->Defaut();
        m.Libelle = ALibelle;
        m.LibelleLong = ALibelle + u" (long)"_s;
        m.EstLVE = ALVE;
        const uint32_t meta = base->XiMetaMatiere->Creer(m);
        TypeEnseignementLivretScolaire en = base->XiEnseignementLivretScolaire->Defaut();
        en.NumeroFiliere = filiere;
        en.NumeroMetaMatiere = meta;
        // Meta-subject numbers are distinct, so each teaching in the stream gets a different
        // display rank.
        en.RangAffichage = int32_t(meta);
        const uint32_t ens = base->XiEnseignementLivretScolaire->Creer(en);
        TypeItemLivretScolaire i = base->XiItemLivretScolaire->Defaut();
        i.NumeroEnseignementLivretScolaire = ens;
        i.Libelle = ALibelle;
        return base->XiItemLivretScolaire->Creer(i);
    };
    const auto evaluation = [&](uint32_t AItem, int32_t AValeur) {
        return base->XiEvaluationLivretScolaire->Creer(
            TypeEvaluationLivretScolaire{0, eleve, AItem, AValeur});
    };
    // Gardee tells whether the evaluation must still exist after the correcting run.
    struct TCas {
        const char *Nom;
        uint32_t Evaluation;
        bool Gardee;
    };
    const uint32_t maths = item(u"MATHEMATIQUES"_s, false);
    // The rows are created while this array is built, so it must stand before the first run. The
    // living language flag or the label LANGUE RENFORCEE, with or without its accent, protects a
    // level above 4. The match is case-sensitive: the lower-case label does not protect, and that
    // row goes like the one in mathematics.
    const TCas cas[] = {
        {"langue vivante", evaluation(item(u"ANGLAIS"_s, true), 6), true},
        {"langue renforcée", evaluation(item(u"LANGUE RENFORCEE"_s, false), 5), true},
        {"langue renforcée accentuée", evaluation(item(u"ANGLAIS LANGUE RENFORCÉE"_s, false), 5),
         true},
        {"en minuscules", evaluation(item(u"allemand langue renforcee"_s, false), 5), false},
        {"niveau de langue en mathématiques", evaluation(maths, 5), false},
    };
    const QString test = VerifierTable<TVerificateurEvaluationLivretScolaire>(
        *base, base->XiEvaluationLivretScolaire, false);
    EXPECT_TRUE(test.contains(u"La matière d'équivalence MATHEMATIQUES (long) contient des "
                              u"évaluations de livret scolaire de type LVE"_s))
        << test.toStdString();
    // One message for mathematics and one for the lower-case label; the three protected subjects
    // give none.
    EXPECT_EQ(test.count(u"de type LVE"_s), 2) << test.toStdString();
    VerifierTable<TVerificateurEvaluationLivretScolaire>(*base, base->XiEvaluationLivretScolaire,
                                                         true);
    for (const TCas &c : cas)
        EXPECT_EQ(base->XiEvaluationLivretScolaire->Existe(c.Evaluation), c.Gardee) << c.Nom;
    // A last run without correction finds nothing: the rows that remain are the protected ones.
    EXPECT_EQ(VerifierTable<TVerificateurEvaluationLivretScolaire>(
                  *base, base->XiEvaluationLivretScolaire, false),
              QString());
}

// Every declared field is found in its table's record: a misspelt one would be dropped.
TEST(VerificateursLivretExamens, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> p = CreerBaseEcoleEssai();
    // The pointer p keeps the base alive; this reference only shortens the table below.
    TBaseEcoleEssai &b = *p;
    struct TCas {
        const char *Nom;
        int32_t Retenus, Declares;
    };
    // The expected counts are written by hand. When a verifier gains or loses a field, its number
    // here must follow. The 0 for NiveauDAcquisition is a real expectation: that verifier keeps no
    // corrector. No rows are added, since the count does not depend on any here.
    const TCas cas[] = {
        {"EvaluationLivretScolaire",
         CorrecteursRetenus<TVerificateurEvaluationLivretScolaire>(b, b.XiEvaluationLivretScolaire),
         2},
        {"NoteExamen", CorrecteursRetenus<TVerificateurNoteExamen>(b, b.XiNoteExamen), 3},
        {"MoyenneEleveSaisie",
         CorrecteursRetenus<TVerificateurMoyenneEleveSaisie>(b, b.XiMoyenneEleveSaisie), 6},
        {"NiveauMaitriseEleveService",
         CorrecteursRetenus<TVerificateurNiveauMaitriseEleveService>(
             b, b.XiNiveauMaitriseEleveService),
         5},
        {"NiveauDAcquisition",
         CorrecteursRetenus<TVerificateurNiveauDAcquisition>(b, b.XiNiveauDAcquisition), 0},
        {"ECTSEleve", CorrecteursRetenus<TVerificateurECTSEleve>(b, b.XiECTSEleve), 2},
        {"InfosBrevetEleve",
         CorrecteursRetenus<TVerificateurInfosBrevetEleve>(b, b.XiInfosBrevetEleve), 4},
        {"InfosLivretScolaireEleve",
         CorrecteursRetenus<TVerificateurInfosLivretScolaireEleve>(b, b.XiInfosLivretScolaireEleve),
         6},
        {"EnseignementLivretScolaire",
         CorrecteursRetenus<TVerificateurEnseignementLivretScolaire>(
             b, b.XiEnseignementLivretScolaire),
         2},
        {"ItemLivretScolaire",
         CorrecteursRetenus<TVerificateurItemLivretScolaire>(b, b.XiItemLivretScolaire), 1},
        {"MetaMatiere", CorrecteursRetenus<TVerificateurMetaMatiere>(b, b.XiMetaMatiere), 1},
        {"MetaMatiereItalie",
         CorrecteursRetenus<TVerificateurMetaMatiereItalie>(b, b.XiMetaMatiereItalie), 3},
        {"MentionParNiveauItalie",
         CorrecteursRetenus<TVerificateurMentionParNiveauItalie>(b, b.XiMentionParNiveauItalie), 3},
        {"NomenclatureMetaMatiereItalie",
         CorrecteursRetenus<TVerificateurNomenclatureMetaMatiereItalie>(
             b, b.XiNomenclatureMetaMatiereItalie),
         2},
    };
    for (const TCas &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
