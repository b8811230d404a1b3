#include "queries/cours/RequetesVisuEtiquetteCours.h"

#include "school/conseils/CoursGenantSession.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
// Labels of the predefined origins, each with its reason as code and texts per kind; a
// user label "Sortie"; reasons of absence for teachers.
struct TEtiquettesEssai : TAnneeScolaireEssai {
    TRequetesVisuEtiquetteCours &V = *Base->RequetesVisuEtiquetteCours;
    uint32_t Sortie = 0, Maladie = 0, Formation = 0, Eleves = 0, Voyage = 0, Prof = 0, Classe3A = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        for (const auto &[origine, raison] :
             std::vector<std::pair<TypeOrigineCreationEtiquetteCours, QString>>{
                 {OCEC_Pre_Annule, u"Annulé"_s},
                 {OCEC_Pre_AbsenceClasse, u"Classe absente"_s},
                 {OCEC_Pre_ATraiter, u"À traiter"_s},
                 {OCEC_Pre_AbsProfMotifAdmn, u"Prof. en formation"_s},
                 {OCEC_Pre_Permanence, u"Permanence"_s},
                 {OCEC_Pre_Exceptionnel, u"Exceptionnel"_s},
                 {OCEC_Pre_Remplacement, u"Remplacé"_s}})
            Etiquette(origine, raison);
        Sortie = Etiquette(OCEC_Utilisateur, u"Sortie"_s);
        Maladie = Motif(u"Maladie"_s, smAucun);
        Formation = Motif(u"Formation"_s, smAdministratif);
        Eleves = Motif(u"Avec ses élèves"_s, smAbsEleve);
        Voyage = Motif(u"Voyage"_s, smPersonnel, Sortie);
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"Jean"_s));
        Classe3A = Base->CreerClasse(u"3A"_s);
    }
    uint32_t Etiquette(TypeOrigineCreationEtiquetteCours AOrigine, const QString &ARaison) {
        TypeEtiquetteCours e{};
        e.OrigineCreation = AOrigine;
        e.Raison = ARaison;
        e.Code = ARaison.left(3);
        for (size_t g = 0; g < NombreGenresRessource; ++g)
            e.Libelles[g] = ARaison + u'/' + QString::number(g);
        return Base->XiEtiquetteCours->Creer(e);
    }
    uint32_t Motif(const QString &ALibelle, TypeStatutMotif AStatut, uint32_t AEtiquette = 0) {
        TypeMotifAbsenceRessource r{};
        r.Libelle = ALibelle;
        r.StatutMotif[int(Professeur)] = AStatut;
        r.NumeroEtiquette = AEtiquette;
        return Base->XiMotifAbsenceRessource->Creer(r);
    }
    // An absence of the resource for the reason, cancelling the course in the weeks.
    void Absent(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                TypeDomaine ASemaines) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMotif = AMotif;
        // Absences of one resource may not overlap.
        r.PlaceDebut = FPlaceLibre;
        r.PlaceFin = FPlaceLibre + 9;
        FPlaceLibre += 10;
        AnnulerCours(*Base, ACours, cacAbsence, ASemaines, Base->XiAbsenceRessource->Creer(r));
    }
    uint32_t Cours(TypeStatutCours AStatut = EnseignementNormal, bool APermanence = false) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.EstPermanence = APermanence;
            r.Place = 40; // Friday: week 1's Monday lies before the year
            r.DomaineCours = Semaines(2, 30);
        });
    }
    uint32_t FPlaceLibre = 100;
    QString Raison(uint32_t ACours, TypeDomaine ADomaine, std::span<const uint32_t> AExclues = {}) {
        return V.StrRaison(ACours, ADomaine, AExclues, false);
    }
};
} // namespace

// The user's label of the first week wins; one of a later week is not seen.
TEST_F(TEtiquettesEssai, EtiquetteDeLUtilisateur) {
    const uint32_t c = Cours();
    AnnulerCours(*Base, c, cacManuelle, Semaines(3, 4));
    Base->XiRelationCoursEtiquette->Creer(TypeRelationCoursEtiquette{0, c, Sortie, 3});
    EXPECT_EQ(Raison(c, Semaines(3, 4)), u"Sortie"_s);
    EXPECT_EQ(V.StrCode(c, Semaines(3, 4), {}, false), u"Sor"_s);
    EXPECT_EQ(Raison(c, Semaines(2, 4)), u"Annulé"_s);
    // Texts by kind: groups and parts read the class's, staff the teacher's, equipment the room's.
    const struct {
        TypeGenreRessource genre;
        int lu;
    } cas[] = {{Groupe, 2},   {PartieDivision, 2}, {Classe, 2}, {Personnel, 0},
               {Materiel, 4}, {Salle, 4},          {Eleve, 5}};
    for (const auto &k : cas)
        EXPECT_EQ(V.StrEtiquette(c, Semaines(3, 4), k.genre, {}, false),
                  u"Sortie/"_s + QString::number(k.lu))
            << int(k.genre);
    // An empty domain has no first week and meets no cancellation.
    EXPECT_EQ(Raison(c, TypeDomaine()), QString());
    EXPECT_THROW(Raison(99999, Semaines(3, 4)), EExceptionArticleInexistant);
}

// Absences: class and teacher together cancel; a class alone; teachers by the status of
// their shared reason; reasons that differ; a reason carrying a label.
TEST_F(TEtiquettesEssai, AbsencesQuiAnnulent) {
    const uint32_t deux = Cours();
    Absent(deux, Professeur, Prof, Maladie, Semaines(5, 5));
    Absent(deux, Classe, Classe3A, Maladie, Semaines(5, 5));
    EXPECT_EQ(Raison(deux, Semaines(5, 5)), u"Annulé"_s);

    const uint32_t classe = Cours();
    Absent(classe, Classe, Classe3A, Maladie, Semaines(5, 5));
    EXPECT_EQ(Raison(classe, Semaines(5, 5)), u"Classe absente"_s);

    const struct {
        uint32_t motif;
        const char16_t *raison;
    } statuts[] = {{Formation, u"Prof. en formation"},
                   {Maladie, u"À traiter"},
                   {Eleves, u"Classe absente"},
                   {Voyage, u"Sortie"}};
    for (const auto &s : statuts) {
        const uint32_t c = Cours();
        Absent(c, Professeur, Prof, s.motif, Semaines(6, 6));
        EXPECT_EQ(Raison(c, Semaines(6, 6)), QString::fromUtf16(s.raison));
    }

    const uint32_t differents = Cours();
    Absent(differents, Professeur, Prof, Maladie, Semaines(7, 7));
    Absent(differents, Professeur, Prof, Formation, Semaines(7, 7));
    for (int32_t texte = 0; texte < 3; ++texte)
        EXPECT_EQ(V.StrEtiquetteArticle(*Base->XiCours->Get(differents), Semaines(7, 7), false,
                                        texte, {}, Classe),
                  u"Absences de professeur"_s);
    // No label's reason is that text: the week is left out of the list.
    EXPECT_TRUE(V.EtiquettesParDomaine(differents, Semaines(7, 7)).isEmpty());

    // Without its only absence, the course falls to the cancellation tests: that absence's
    // row still cancels it.
    const uint32_t seul = Cours();
    Absent(seul, Professeur, Prof, Formation, Semaines(8, 8));
    const uint32_t absence =
        Base->XiAnnulationCours->Get(Base->XiAnnulationCours->AnnulationsDuCours(seul).first())
            ->NumeroCauseAnnulation;
    const uint32_t exclues[] = {absence};
    EXPECT_EQ(V.StrRaisonPredefinie(seul, Semaines(8, 8), false), u"Prof. en formation"_s);
    EXPECT_EQ(Raison(seul, Semaines(8, 8), exclues), u"Annulé"_s);
}

TEST_F(TEtiquettesEssai, StatutsEtSemaines) {
    const uint32_t conseil = Cours(ConseilDeClasse);
    AnnulerCours(*Base, conseil, cacManuelle, Semaines(3, 3));
    EXPECT_EQ(Raison(conseil, Semaines(3, 3)), QString());
    const uint32_t permanence = Cours(EnseignementRemplacement, true);
    AnnulerCours(*Base, permanence, cacManuelle, Semaines(3, 3));
    EXPECT_EQ(Raison(permanence, Semaines(3, 3)), u"Permanence"_s);
    EXPECT_EQ(Raison(Cours(EnseignementRemplacement), Semaines(3, 3)), u"Exceptionnel"_s);
    EXPECT_EQ(Raison(Cours(), Semaines(3, 3)), QString());

    const uint32_t c = Cours();
    AnnulerCours(*Base, c, cacManuelle, TypeDomaine::FromArray({3, 9}));
    const QList<TypeCardinalDomaine> paires =
        V.EtiquettesParDomaine(c, TypeDomaine::FromArray({3, 4, 9}));
    ASSERT_EQ(paires.size(), 1);
    EXPECT_EQ(paires.first().Numero, Base->XiEtiquetteCours->NumeroDeOrigine(OCEC_Pre_Annule));
    EXPECT_EQ(paires.first().Domaine, TypeDomaine::FromArray({3, 9}));
}

// A substitute in the normal course's place: the same resources need handling; another
// teacher for the same class is a replacement, named in the teacher's timetable.
TEST_F(TEtiquettesEssai, Substituts) {
    const uint32_t autre =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"MARTIN"_s, u"Léa"_s));
    const auto cours = [&](TypeStatutCours AStatut, uint32_t AProf) {
        const uint32_t c = Cours(AStatut);
        LierAuCours(*Base, c, Classe, Classe3A);
        LierAuCours(*Base, c, Professeur, AProf);
        return c;
    };
    const uint32_t normal = cours(EnseignementNormal, Prof);
    const uint32_t identique = cours(EnseignementRemplacement, Prof);
    SubstituerCours(*Base, normal, identique, Semaines(4, 4));
    EXPECT_EQ(Raison(identique, Semaines(4, 4)), u"À traiter"_s);

    const uint32_t remplacant = cours(EnseignementRemplacement, autre);
    SubstituerCours(*Base, normal, remplacant, Semaines(6, 6));
    EXPECT_EQ(V.StrRaison(remplacant, Semaines(6, 6), {}, true), u"Remplacement de DUPONT J."_s);
    EXPECT_EQ(V.StrCode(remplacant, Semaines(6, 6), {}, true), u"Rem"_s);
    EXPECT_EQ(V.StrEtiquette(remplacant, Semaines(6, 6), Classe, {}, false), u"Remplacé/2"_s);
}

// A course with no absence is labelled only when it is not held: the councils give their own
// labels, a council session's before the class council's; a holiday, a substitute or a
// cancellation give the cancelled label; a manual cancellation outranks the councils.
TEST_F(TEtiquettesEssai, NonAssureSansAbsence) {
    Etiquette(OCEC_Pre_AnnuleParSessionConseil, u"Session"_s);
    Etiquette(OCEC_Pre_AnnuleParConseil, u"Conseil"_s);
    // Friday 5 November 2021, week 10: the place-40 courses are not held.
    Ferie(J(2021, 11, 5), J(2021, 11, 5));
    // A class council in week 6 with the teacher, over Monday's last places.
    const uint32_t session = CreerSessionConseil(*Base, J(2021, 10, 4), J(2021, 10, 8));
    LierAuCours(*Base,
                Base->XiConseilDeClasse->GetNumeroCours(CreerConseil(*Base, session, 0, Pose)),
                Professeur, Prof);
    const auto lundi = [&] {
        const uint32_t c = CreerCours(*Base, Semaines(2, 30), [](TypeCours &r) {
            r.Place = 7;
            r.Duree = 2;
            r.DomaineCours = Semaines(2, 30);
            r.Etat = Pose;
        });
        LierAuCours(*Base, c, Professeur, Prof);
        return c;
    };
    const uint32_t conseil = lundi(), genant = lundi(), annule = lundi();
    for (const uint32_t c : {genant, annule})
        Base->XiCoursGenantSession->Creer(TypeCoursGenantSession{0, session, c, pcgAnnule});
    AnnulerCours(*Base, annule, cacManuelle, Semaines(6, 6));
    const uint32_t vendredi = Cours(), remplace = Cours();
    SubstituerCours(*Base, remplace, Cours(EnseignementRemplacement), Semaines(4, 4));

    const struct {
        uint32_t cours;
        int32_t semaine;
        const char16_t *raison;
    } cas[] = {{vendredi, 9, u""},      {vendredi, 10, u"Annulé"}, {remplace, 4, u"Annulé"},
               {remplace, 5, u""},      {conseil, 5, u""},         {conseil, 6, u"Conseil"},
               {genant, 6, u"Session"}, {annule, 6, u"Annulé"},    {annule, 7, u""}};
    for (const auto &k : cas)
        EXPECT_EQ(Raison(k.cours, Semaines(k.semaine, k.semaine)), QString::fromUtf16(k.raison))
            << k.cours << " " << k.semaine;
    // Over several weeks the first cause met names the label.
    EXPECT_EQ(Raison(genant, Semaines(5, 10)), u"Session"_s);
}
