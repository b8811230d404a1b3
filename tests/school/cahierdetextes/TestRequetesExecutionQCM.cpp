/*
 * Checks the queries on a questionnaire's run: which pupils are expected to answer it, what note a
 * respondent's stored answers earn, and whether his time has run out. The fixture creates one
 * questionnaire, and the tests then build runs tied to an assessment, to an element of a homework
 * book entry, to both or to neither. Respondents are attached to a run with compressed XML answers
 * and a start time. Runs, answers and the key are changed after creation by rewriting the stored
 * row, so the same respondent can be asked about again under new settings.
 */
#include "school/cahierdetextes/RequetesExecutionQCM.h"

#include "school/HorlogeEssai.h"
#include "school/cahierdetextes/CahierDeTexteEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationExecutionQCMRepondant.h"
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/FichierExterne.h"
#include "school/notation/Devoir.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/QCM.h"

#include "core/serialisation/CompressionZlib.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/GenreRepondantQuestionnaire.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/XMLCompresse.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// Dates are counted in days, so one minute is 1/1440 and a start plus 30 * Minute lies half an
// hour later.
constexpr double Minute = 1.0 / 1440;

// The pupil school of the pupil queries, 6A having maths on Tuesdays with a teacher, and
// one questionnaire whose key is a 4-point single choice with right options 0 and 2.
struct TRequetesExecutionQCMEssai : TCahierDeTexteEssai {
    TRequetesExecutionQCM &R = *Base->RequetesExecutionQCM;
    TXiExecutionQCM &Executions = *Base->XiExecutionQCM;
    TXiRelationCahierDeTexteElement &Elements = *Base->XiRelationCahierDeTexteElement;
    uint32_t QCM = 0;

    void SetUp() override {
        TCahierDeTexteEssai::SetUp();
        // Each of the two right options is worth half of the grade: 4 / 2 = 2 points.
        QCM = Questionnaire(u"<solutions><question format=\"multichoice\" grade=\"4\">"
                            "<reponse value=\"1\"/><reponse value=\"0\"/><reponse value=\"1\"/>"
                            "<reponse value=\"0\"/></question></solutions>"_s);
    }
    // The parse is checked with EXPECT and not ASSERT, because gtest's fatal assertions can only
    // be used in functions that return void.
    static TypeXMLCompresse Compresse(const QString &ATexte) {
        const TPtr<IDocumentXml> d = CreerDocumentXml();
        EXPECT_TRUE(d->loadXML(ATexte));
        TypeXMLCompresse r;
        r.SetDocument(d);
        return r;
    }
    uint32_t Questionnaire(const QString &ACle) {
        TypeQCM r;
        Base->XiQCM->ValeursParDefautDe(r);
        r.Libelle = u"Fractions"_s;
        r.GenreProprietaire = r.GenreAuteur = GPQ_Professeur;
        r.NumeroProprietaire = r.NumeroAuteur = Prof;
        r.NumeroFichierExterne = Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, 1, u"Fractions.xml"_s, 10, u"ab"_s});
        r.Solutions = Compresse(ACle);
        return Base->XiQCM->Creer(r);
    }
    // Zero for ADevoir or ARelation leaves that link out, and both at zero make a free run.
    // ARelation is the number returned by Placer, the link between the entry and its element, not
    // the number of the element itself.
    uint32_t Execution(uint32_t ADevoir, uint32_t ARelation, TDateTime ADebut = 0,
                       TDateTime AFin = 0) {
        TypeExecutionQCM r;
        Executions.ValeursParDefautDe(r);
        r.NumeroQCM = QCM;
        r.NumeroDevoir = ADevoir;
        r.NumeroRelationCDTElement = ARelation;
        r.DateDebutPublication = ADebut;
        r.DateFinPublication = AFin;
        return Executions.Creer(r);
    }
    // Each call creates a new service as well as the assessment, so a test that wants two
    // assessments in one service has to copy the service number from the first.
    uint32_t Devoir() {
        TypeService s;
        Base->XiService->ValeursParDefautDe(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = Maths;
        s.NumeroClasse = A;
        s.NumeroProfesseur = Prof;
        TypeDevoir d;
        Base->XrEverer->ValeursParDefautDe(d);
        d.NumeroService = Base->XiService->Creer(s);
        d.DateDevoir = J(2018, 9, 18);
        return Base->XrEverer->Creer(d);
    }
    // The new link takes the rank after the last one of the same kind in that entry, so a content
    // and a work placed in one entry are numbered apart.
    uint32_t Placer(uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement) {
        return Elements.Creer(TypeRelationCahierDeTexteElement{
            0, AEntree, AGenre, AElement, Elements.DernierOrdre(AEntree, AGenre) + 1, 0});
    }
    // Without AReponses the answers stay as the empty initialiser left them, which is how the
    // tests represent a pupil who has handed in nothing.
    uint32_t Repondant(uint32_t AExecution, uint32_t AEleve, const QString &AReponses = {},
                       TDateTime ADemarrage = 0) {
        TypeRelationExecutionQCMRepondant r{};
        r.NumeroExecutionQCM = AExecution;
        r.GenreRepondant = GRQ_Eleve;
        r.NumeroRepondant = AEleve;
        r.DTDemarrage = ADemarrage;
        if (!AReponses.isEmpty()) r.Reponses = Compresse(AReponses);
        return Base->XiRelationExecutionQCMRepondant->Creer(r);
    }
    // AChangement receives a copy of the whole row, which is then written back, so the fields it
    // does not touch keep their values.
    void Regler(uint32_t AExecution, const std::function<void(TypeExecutionQCM &)> &AChangement) {
        TypeExecutionQCM r = Executions.GetExistant(AExecution);
        AChangement(r);
        Executions.Modifier(AExecution, r);
    }
};

// The special notes are 64-bit patterns that read as NaN when taken as a double. NaN is equal to
// nothing, itself included, so only a comparison of the bits can recognise them and tell one from
// another.
uint64_t Bits(TypeNote ANote) { return std::bit_cast<uint64_t>(ANote); }

} // namespace

TEST_F(TRequetesExecutionQCMEssai, RepondantsAttendus) {
    // An assessment's run: the service's class between the publication's days, whatever
    // their hours. In week 3 David has joined 6A.
    const uint32_t devoir = Devoir();
    // The fractions put the start at 18:00 on the 17th and the end at 06:00 on the 21st.
    const uint32_t note = Execution(devoir, 0, J(2018, 9, 17) + 0.75, J(2018, 9, 21) + 0.25);
    EXPECT_EQ(R.RepondantsAttendus(note), TableauCardinal({Anne, David}));

    // A work's run: the pupils the work is given to, once its entry's occurrence is valid.
    const uint32_t entree = Base->XiCahierDeTexte->Creer([&] {
        TypeCahierDeTexte e;
        Base->XiCahierDeTexte->ValeursParDefautDe(e);
        e.NumeroCours = Mardi;
        e.NumeroCycle = 1;
        return e;
    }());
    const uint32_t contenu =
        Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, u"Fractions"_s, QString()});
    const uint32_t surContenu = Execution(0, Placer(entree, tGECDT_ContenuDeCours, contenu));
    TypeTravailAFaire t{};
    t.Titre = u"Exercice 3"_s;
    const uint32_t travail = Base->XiTravailAFaire->Creer(t);
    const uint32_t surTravail = Execution(0, Placer(entree, tGECDT_TravailAFaire, travail));
    // Only Anne is linked to the work, so a result drawn from the whole class would not pass for
    // the expected one.
    TypeRelationTravailAFaireEleve lien{};
    lien.NumeroEleve = Anne;
    lien.NumeroTravailAFaire = travail;
    Base->XiRelationTravailAFaireEleve->Creer(lien);
    EXPECT_EQ(R.RepondantsAttendus(surTravail), TableauCardinal({Anne}));

    // Nobody is expected for a content's run, a free run or a missing one.
    for (const uint32_t e : {surContenu, Execution(0, 0), 0u, 999u})
        EXPECT_TRUE(R.RepondantsAttendus(e).isEmpty()) << e;

    // A run that is both an assessment and a work expects the assessment's pupils.
    t.Titre = u"Exercice 4"_s;
    // This work is again given to Anne alone, while the class also has David that week. The two
    // sources therefore give different lists, and the result shows which one was used.
    const uint32_t travailNote = Base->XiTravailAFaire->Creer(t);
    lien.NumeroTravailAFaire = travailNote;
    Base->XiRelationTravailAFaireEleve->Creer(lien);
    // The service number is copied from the first assessment, since another call to Devoir would
    // create a second service for the same class, subject and teacher.
    TypeDevoir autreDevoir;
    Base->XrEverer->ValeursParDefautDe(autreDevoir);
    autreDevoir.NumeroService = Base->XrEverer->GetExistant(devoir).NumeroService;
    autreDevoir.DateDevoir = J(2018, 9, 19);
    const uint32_t devoirEtTravail = Base->XrEverer->Creer(autreDevoir);
    EXPECT_EQ(R.RepondantsAttendus(Execution(devoirEtTravail,
                                             Placer(entree, tGECDT_TravailAFaire, travailNote),
                                             J(2018, 9, 17), J(2018, 9, 21))),
              TableauCardinal({Anne, David}));
}

TEST_F(TRequetesExecutionQCMEssai, NoteDeRepondant) {
    const uint32_t execution = Execution(0, 0);
    // One right and one wrong tick of the two right options.
    const QString reponses =
        u"<reponses><question idfichier=\"0\" etat=\"1\"><item>0</item><item>1</item>"
        "<item>2</item><item>3</item><reponse>1</reponse><reponse>2</reponse></question>"
        "</reponses>"_s;
    // Answers are numbered from 1 through the displayed items: answer 1 is option 0, a right one,
    // and answer 2 is option 1, a wrong one. With neither tolerance set the wrong tick costs the
    // whole question; with both, one right option of two gives 4 * 1 / 2 = 2.
    const uint32_t lou = Repondant(execution, Anne, reponses);
    EXPECT_EQ(R.NoteDeRepondant(lou), 0.0);
    Regler(execution, [](TypeExecutionQCM &r) {
        r.Parametres = {PQCM_AccepterLesReponsesIncompletes, PQCM_TolererDesReponsesFausses};
    });
    EXPECT_EQ(R.NoteDeRepondant(lou), 2.0);

    // No answered question: not handed in; no respondent: the masked note.
    EXPECT_EQ(Bits(R.NoteDeRepondant(Repondant(execution, Bruno))), 0xFFF8000000000010u);
    for (const uint32_t absent : {0u, 999u})
        EXPECT_EQ(Bits(R.NoteDeRepondant(absent)), 0xFFF8000000000001u);

    // Answers that are no zlib stream read as none, and the row keeps them.
    TXiRelationExecutionQCMRepondant &repondants = *Base->XiRelationExecutionQCMRepondant;
    const uint32_t chloe = Repondant(execution, Chloe);
    TypeRelationExecutionQCMRepondant r = repondants.GetExistant(chloe);
    // The buffer is written directly because SetDocument takes a parsed document and could not
    // store these bytes.
    r.Reponses.FBuffer = QByteArrayLiteral("pas du zlib");
    repondants.Modifier(chloe, r);
    EXPECT_EQ(Bits(R.NoteDeRepondant(chloe)), 0xFFF8000000000010u);
    // The row is read again after the query, to show that failing to decode the answers did not
    // clear or rewrite them.
    EXPECT_EQ(repondants.Get(chloe)->Reponses.FBuffer, QByteArrayLiteral("pas du zlib"));
    // Answers past the inflation bound: read as none on a copy, the row keeps them.
    const QByteArray tropGrand = CompresserZlib(QByteArray(TailleDecompresseeMaximale + 2, '\0'));
    r = repondants.GetExistant(chloe);
    r.Reponses.FBuffer = tropGrand;
    repondants.Modifier(chloe, r);
    EXPECT_EQ(Bits(R.NoteDeRepondant(chloe)), 0xFFF8000000000010u);
    EXPECT_EQ(repondants.Get(chloe)->Reponses.FBuffer, tropGrand);

    // A key that cannot be read holds no question: the answers score 0, not "not handed in".
    TypeQCM q = Base->XiQCM->GetExistant(QCM);
    // The text stops inside its opening tag, so it inflates correctly but is not well-formed XML.
    // utf16 gives 16-bit units, hence two bytes per character.
    const QByteArray cleUtf16 = [] {
        const QString texte = u"<solutions><question"_s;
        return QByteArray(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
    }();
    // The three keys fail at different stages: no zlib stream, a good stream holding cut-off XML,
    // and a good stream of three bytes, an odd number that cannot be whole 16-bit units. The run
    // still has the tolerant settings that gave 2 above, so the 0 comes from the key alone.
    for (const QByteArray &cle : {QByteArrayLiteral("pas du zlib"), CompresserZlib(cleUtf16),
                                  CompresserZlib(QByteArray(3, 'x'))}) {
        q.Solutions.FBuffer = cle;
        Base->XiQCM->Modifier(QCM, q);
        EXPECT_EQ(R.NoteDeRepondant(lou), 0.0);
    }
}

TEST_F(TRequetesExecutionQCMEssai, DureeDepassee) {
    const TDateTime debut = J(2018, 9, 11) + 0.5;
    const uint32_t execution = Execution(0, 0);
    const uint32_t lou = Repondant(execution, Anne, {}, debut);
    // The clock stands ten days after the start, far beyond any limit used below, so only the
    // absence of a limit explains the first result.
    THorlogeEssai horloge(debut + 10);
    // Without a limit the time never runs out.
    EXPECT_FALSE(R.DureeDepassee(lou));

    // 29.6 minutes count as 30.
    Regler(execution, [](TypeExecutionQCM &r) { r.DureeMaxQCM.Valeur = 29.6 * Minute; });
    // 29.8 minutes is the telling case: it is past the limit as stored, 29.6, but still within the
    // rounded one, 30.
    const struct {
        double minutes;
        bool depassee;
    } cas[] = {{29, false}, {29.8, false}, {30.5, true}, {600, true}};
    for (const auto &c : cas) {
        horloge.Regler(debut + c.minutes * Minute);
        EXPECT_EQ(R.DureeDepassee(lou), c.depassee) << c.minutes;
    }
    for (const uint32_t absent : {0u, 999u}) EXPECT_FALSE(R.DureeDepassee(absent));
}
