/*
 * Checks the questionnaires and their publishers: default values, uniqueness of labels, file
 * names, ordered lists and the folder of an owner. An owner is a genre plus a number, because
 * teachers, staff and publishers live in separate tables, so nearly all the searches take both.
 * The fixture creates two teachers and a publisher, and Creer() stores a questionnaire once
 * Fichier() has supplied the document it must refer to.
 */
#include "school/viescolaire/QCM.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/DateHeure.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A plain function, because the clock source is replaced through a function pointer. The value is
// arbitrary but constant, so the creation date can be compared exactly.
TDateTime MaintenantFixe() { return 46000.5; }

struct TQCMEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiQCM &Q = *Base->XiQCM;
    TXiQCMEditeur &Ed = *Base->XiQCMEditeur;
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Prof2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Eve"_s));
    uint32_t Editeur = Ed.Creer(TypeQCMEditeur{0, u"Hachette"_s});

    // Only the path varies, as that is the part the tests on file names look at.
    uint32_t Fichier(const QString &AChemin) {
        return Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, AChemin, 10, u"ab"_s});
    }
    uint32_t Creer(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                   const QString &ALibelle, uint32_t AFichier) {
        TypeQCM r;
        Q.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        // Owner and author are made the same here, so the searches by owner and by author see the
        // same questionnaires and differ only in their order.
        r.GenreProprietaire = r.GenreAuteur = AGenre;
        r.NumeroProprietaire = r.NumeroAuteur = AProprietaire;
        r.NumeroFichierExterne = AFichier;
        return Q.Creer(r);
    }
};
} // namespace

TEST_F(TQCMEssai, NouveauQuestionnaire) {
    const TSourceMaintenant avant = DefinirSourceMaintenant(&MaintenantFixe);
    TypeQCM r;
    Q.ValeursParDefautDe(r);
    // The previous clock goes back as soon as the defaults are filled, so that nothing after this
    // line runs on the fixed time.
    DefinirSourceMaintenant(avant);
    EXPECT_EQ(r.DateDeCreation, MaintenantFixe());
    EXPECT_EQ(r.GenreProprietaire, GPQ_Professeur);
    EXPECT_EQ(r.GenreAuteur, GPQ_Professeur);
    EXPECT_EQ(r.NumeroProprietaire, 0u);
    EXPECT_EQ(r.Diffusion, DQCM_Prive);
    EXPECT_EQ(*r.Parametres.Octets(), 1);
    EXPECT_EQ(r.ModeCorrection, FBQ_CorrigeALaFin);
    EXPECT_EQ(r.DureeMaxQCM, 0);
    EXPECT_EQ(r.NombreQuestionsTotal, 0);
    EXPECT_FALSE(r.StatutPayant);
    EXPECT_TRUE(r.Solutions.FBuffer.isEmpty());
    // Not storable until its document, owner and author are set.
    EXPECT_THROW(Q.Creer(r), EExceptionReferencementInvalide);
}

TEST_F(TQCMEssai, LibelleUniqueParProprietaire) {
    const uint32_t f = Fichier(u"quiz.xml"_s);
    // Staff need a login before they can be stored here; one login serves for both fields.
    const uint32_t personnel = [this] {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = u"BLANC"_s;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"blanc"_s);
        return Base->XiPersonnel->Creer(p);
    }();
    const uint32_t a = Creer(GPQ_Professeur, Prof, u"Fractions"_s, f);
    // The label must be unique for one owner, genre included. The next two lines reuse "Fractions"
    // for another teacher and for a staff member, and both are accepted.
    EXPECT_THROW(Creer(GPQ_Professeur, Prof, u"Fractions"_s, f), EExceptionCreationImpossible);
    EXPECT_NE(Creer(GPQ_Professeur, Prof2, u"Fractions"_s, f), 0u);
    EXPECT_NE(Creer(GPQ_Personnel, personnel, u"Fractions"_s, f), 0u);
    EXPECT_EQ(Q.NumeroQCM(GPQ_Professeur, Prof, u"Fractions"_s), a);
    // The number of a teacher searched under the publisher genre finds nothing: the number alone
    // does not identify an owner.
    EXPECT_EQ(Q.NumeroQCM(GPQ_Editeur, Prof, u"Fractions"_s), 0u);

    // Each case spoils one reference and keeps the others valid. The label "Autre" is used nowhere
    // else in the test, so a duplicate cannot be the cause of the refusal.
    const struct {
        const char *Cas;
        TypeGenreProprietaireQuestionnaire Genre;
        uint32_t Proprietaire, Fichier;
    } refuses[] = {
        {"unknown publisher", GPQ_Editeur, 999, f},
        {"no owner", GPQ_Professeur, 0, f},
        {"no document", GPQ_Editeur, Editeur, 0},
    };
    for (const auto &c : refuses)
        EXPECT_THROW(Creer(c.Genre, c.Proprietaire, u"Autre"_s, c.Fichier),
                     EExceptionReferencementInvalide)
            << c.Cas;
}

TEST_F(TQCMEssai, NomsDeFichier) {
    // Created before A on purpose: both documents are called Quiz.xml, and the search below must
    // pick A by its label, not the older row.
    const uint32_t b = Creer(GPQ_Professeur, Prof, u"B"_s, Fichier(u"QCM\\Quiz.xml"_s));
    const uint32_t a = Creer(GPQ_Professeur, Prof, u"A"_s, Fichier(u"AUTRE\\Quiz.xml"_s));
    const uint32_t c = Creer(GPQ_Professeur, Prof, u"C"_s, Fichier(u"C:quiz.xml"_s));
    const uint32_t d = Creer(GPQ_Professeur, Prof, u"D"_s, Fichier(u"x/y/note.xml"_s));
    const uint32_t e = Creer(GPQ_Professeur, Prof, u"E"_s, Fichier(u"x\\.."_s));
    // The name is what follows the last backslash, slash or colon: "C:quiz.xml" gives "quiz.xml"
    // and "x/y/note.xml" gives "note.xml". A path ending in ".." has no file name and gives an
    // empty string, as does an unknown questionnaire.
    const struct {
        uint32_t QCM;
        QString Nom;
    } noms[] = {{b, u"Quiz.xml"_s},
                {c, u"quiz.xml"_s},
                {d, u"note.xml"_s},
                {e, QString()},
                {999, QString()}};
    for (const auto &n : noms) EXPECT_EQ(Q.NomFichierQCM(n.QCM), n.Nom) << n.QCM;

    // Two documents of one name: the first label wins; case counts.
    EXPECT_EQ(Q.NumeroQCMDeFichier(GPQ_Professeur, Prof, u"Quiz.xml"_s), a);
    EXPECT_EQ(Q.NumeroQCMDeFichier(GPQ_Professeur, Prof, u"quiz.xml"_s), c);
    EXPECT_EQ(Q.NumeroQCMDeFichier(GPQ_Professeur, Prof, u"QUIZ.XML"_s), 0u);
    EXPECT_EQ(Q.NumeroQCMDeFichier(GPQ_Professeur, Prof2, u"Quiz.xml"_s), 0u);
    // Listed by label, so a comes before b although it was created later.
    EXPECT_EQ(Q.QCMsDuProprietaire(Prof, GPQ_Professeur), TableauCardinal({a, b, c, d, e}));
}

TEST_F(TQCMEssai, ListesParProprietaireEtAuteur) {
    const uint32_t f = Fichier(u"q.xml"_s);
    const uint32_t editeur2 = Ed.Creer(TypeQCMEditeur{0, u"Belin"_s});
    const uint32_t e2b = Creer(GPQ_Editeur, editeur2, u"B"_s, f);
    const uint32_t e1z = Creer(GPQ_Editeur, Editeur, u"Z"_s, f);
    const uint32_t e2a = Creer(GPQ_Editeur, editeur2, u"A"_s, f);
    const uint32_t p = Creer(GPQ_Professeur, Prof, u"A"_s, f);
    // Sorted by owner, then by label: the publisher of the fixture comes first with Z, then the
    // second one with A and B.
    EXPECT_EQ(Q.QCMsDuGenreProprietaire(GPQ_Editeur), TableauCardinal({e1z, e2a, e2b}));
    EXPECT_EQ(Q.QCMsDuGenreProprietaire(GPQ_Professeur), TableauCardinal({p}));
    // For an author the labels do not count: e2b, labelled B, stays ahead of e2a because it was
    // created first.
    EXPECT_EQ(Q.QCMsDeLAuteur(editeur2, GPQ_Editeur), TableauCardinal({e2b, e2a}));
    // Publisher names are unique, which lets NumeroEditeurDeNom give a single answer, or 0 when
    // the name is unknown.
    EXPECT_THROW(Ed.Creer(TypeQCMEditeur{0, u"Belin"_s}), EExceptionCreationImpossible);
    EXPECT_EQ(Ed.NumeroEditeurDeNom(u"Belin"_s), editeur2);
    EXPECT_EQ(Ed.NumeroEditeurDeNom(u"Nathan"_s), 0u);
    EXPECT_EQ(Ed.NomEditeur(Editeur), u"Hachette"_s);
    EXPECT_TRUE(Ed.NomEditeur(0).isEmpty());
    EXPECT_TRUE(Ed.NomEditeur(999).isEmpty());
}

TEST_F(TQCMEssai, RepertoireDuProprietaire) {
    // The folder carries the Ident of the owner, which is read from the row and not assumed equal
    // to its number.
    const uint32_t identProf = Base->XiProfesseur->Get(Prof)->Ident;
    const uint32_t identEditeur = Ed.Get(Editeur)->Ident;
    // The first folder depends on the genre of the owner and on the country: a teacher gives
    // DOCENTI for ITALIE and ENSEIGNANTS for FRANCE. The Ident follows, and the path ends with a
    // backslash, so a file name can be appended directly.
    const struct {
        TypeGenreProprietaireQuestionnaire Genre;
        uint32_t Proprietaire, Ident;
        TypePaysDistribution Pays;
        QString Dossier;
    } cas[] = {
        {GPQ_Professeur, Prof, identProf, ITALIE, u"DOCENTI"_s},
        {GPQ_Professeur, Prof, identProf, FRANCE, u"ENSEIGNANTS"_s},
        {GPQ_Editeur, Editeur, identEditeur, PAYSBAS, u"REDACTIE"_s},
        {GPQ_Editeur, Editeur, identEditeur, USA, u"EDITORS"_s},
        {GPQ_Editeur, Editeur, identEditeur, MAROC, u"EDITEURS"_s},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.RepertoireProprietaire(c.Genre, c.Proprietaire, c.Pays),
                  c.Dossier + u'\\' + QString::number(c.Ident) + u'\\')
            << c.Dossier.toStdString();
    // An owner that does not exist raises an exception here, unlike the searches above, which
    // answer 0 or an empty name.
    EXPECT_THROW(Q.RepertoireProprietaire(GPQ_Personnel, 999, FRANCE), EExceptionArticleInexistant);
}
