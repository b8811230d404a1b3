/*
 * Checks the averages entered for a pupil, a period and a structure, which is a service or a
 * family of subjects depending on the kind stored beside its number. Tests build an unsaved row
 * with Moyenne, change the fields under test and pass it to Creer, which refuses duplicate keys
 * and numbers that name no row. They then read the values back or look for the row through its
 * pupil, period, structure, author or annotation.
 */
#include "school/notation/MoyenneEleveSaisie.h"

#include "school/notation/ServicesNotationEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/Annotation.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMoyennesSaisiesEssai : TServicesNotationEssai {
    TXiMoyenneEleveSaisie &M = *Base->XiMoyenneEleveSaisie;
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);
    uint32_t T1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre),
             T2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);
    // Initialised through Base, which the parent fixture has already built.
    uint32_t Brevet = MetaMatiere(u"Sciences"_s);

    uint32_t MetaMatiere(const QString &ALibelle) {
        TypeMetaMatiere r;
        Base->XiMetaMatiere->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiMetaMatiere->Creer(r);
    }

    // Returns the row without saving it, so a test can change one field before calling Creer.
    TypeMoyenneEleveSaisie Moyenne(uint32_t APeriode, TypeGenreStructureNotation AGenre,
                                   uint32_t AStructure) {
        TypeMoyenneEleveSaisie r;
        M.ValeursParDefautDe(r);
        r.NumeroEleve = Eleve;
        r.NumeroPeriode = APeriode;
        r.GenreStructureNotation = AGenre;
        r.NumeroStructureNotation = AStructure;
        return r;
    }
};

TEST_F(TMoyennesSaisiesEssai, ValeursSaisies) {
    // Starting from 1.0 shows that the call resets both outputs when it finds no row, instead of
    // leaving the caller's values.
    TypeNote proposee = 1.0, deliberee = 1.0;
    EXPECT_EQ(M.ValeursMoyenneSaisie(Eleve, T1, Maths, proposee, deliberee), 0u);
    EXPECT_TRUE(NotesEgales(proposee, NoteVide));
    EXPECT_TRUE(NotesEgales(deliberee, NoteVide));

    TypeMoyenneEleveSaisie r = Moyenne(T1, GSN_Service, Maths);
    EXPECT_TRUE(NotesEgales(r.ValeurProposee, NoteVide));
    EXPECT_EQ(r.AvisReligion, tARI_NonPrecise);
    r.ValeurProposee = 12.5;
    r.ValeurDeliberee = 13.0;
    const uint32_t n = M.Creer(r);
    EXPECT_EQ(M.ValeursMoyenneSaisie(Eleve, T1, Maths, proposee, deliberee), n);
    EXPECT_EQ(proposee, 12.5);
    EXPECT_EQ(deliberee, 13.0);
}

TEST_F(TMoyennesSaisiesEssai, StructureSelonSonGenre) {
    const uint32_t service = M.Creer(Moyenne(T1, GSN_Service, Maths));
    // Same pupil and period as the row above; kind and structure number tell the two apart.
    const uint32_t brevet = M.Creer(Moyenne(T1, GSN_DisciplineBrevet, Brevet));
    EXPECT_THROW(M.Creer(Moyenne(T1, GSN_Service, Maths)), EExceptionCreationImpossible);
    EXPECT_THROW(M.Creer(Moyenne(T1, GSN_Service, 0)), EExceptionReferencementInvalide);
    // The subject family's number names no service.
    EXPECT_THROW(M.Creer(Moyenne(T2, GSN_Service, Brevet + 1000)), EExceptionReferencementInvalide);
    EXPECT_THROW(M.Creer(Moyenne(T2, GSN_DisciplineBrevet, Brevet + 1000)),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(M.Creer(Moyenne(0, GSN_Service, Maths)), EExceptionReferencementInvalide);
    // T2 has no row for this pupil so far, since the attempts above were refused, so the cause is
    // the annotation and not a duplicate.
    TypeMoyenneEleveSaisie annotee = Moyenne(T2, GSN_Service, Maths);
    annotee.NumeroAnnotationProposee = 999;
    EXPECT_THROW(M.Creer(annotee), EExceptionReferencementInvalide);

    EXPECT_EQ(M.NumeroMoyenneSaisie(Eleve, T1, GSN_DisciplineBrevet, Brevet), brevet);
    EXPECT_EQ(M.NumeroMoyenneSaisieDeService(Eleve, T1, Maths), service);
    // The structure number of the brevet row finds nothing when read as a service number.
    EXPECT_EQ(M.NumeroMoyenneSaisieDeService(Eleve, T1, Brevet), 0u);
    EXPECT_EQ(M.NumerosMoyennesDeEleveEtPeriode(Eleve, T1, GSN_Service),
              TableauCardinal({service}));
    EXPECT_EQ(M.NumerosMoyennesDeStructure(Brevet, GSN_DisciplineBrevet),
              TableauCardinal({brevet}));
    EXPECT_EQ(int(M.NumerosMoyennesDeEleve(Eleve).size()), 2);
    EXPECT_EQ(int(M.NumerosMoyennesDePeriode(T1).size()), 2);
    EXPECT_TRUE(M.NumerosMoyennesDePeriode(T2).empty());
}

TEST_F(TMoyennesSaisiesEssai, AuteurEtAnnotations) {
    TypeMoyenneEleveSaisie r = Moyenne(T1, GSN_Service, Maths);
    r.GenreIndividu = GIA_Professeur;
    r.NumeroIndividu = Professeur;
    const uint32_t n = M.Creer(r);
    EXPECT_EQ(M.NumerosMoyennesDIndividu(Professeur, GIA_Professeur), TableauCardinal({n}));
    // An author is a number together with its kind, so the same number under another kind finds
    // nothing.
    EXPECT_TRUE(M.NumerosMoyennesDIndividu(Professeur, GIA_Personnel).empty());
    // T2 avoids the key taken by n, leaving the unknown teacher as the reason for the refusal.
    r = Moyenne(T2, GSN_Service, Maths);
    r.GenreIndividu = GIA_Professeur;
    r.NumeroIndividu = Professeur + 1000;
    EXPECT_THROW(M.Creer(r), EExceptionReferencementInvalide);

    TypeAnnotation a;
    Base->XiAnnotation->ValeursParDefautDe(a);
    a.GenreAnnotation = tga_Religion;
    a.Libelle = a.Abreviation = u"Bon"_s;
    const uint32_t annotation = Base->XiAnnotation->Creer(a);
    // The refused row saved nothing, so the same pupil, period and service can be used here.
    r = Moyenne(T2, GSN_Service, Maths);
    r.NumeroAnnotationProposee = annotation;
    const uint32_t annotee = M.Creer(r);
    EXPECT_EQ(M.NumerosMoyennesDAnnotationProposee(annotation), TableauCardinal({annotee}));
    // The proposed and the deliberated annotation are looked up apart.
    EXPECT_TRUE(M.NumerosMoyennesDAnnotationDeliberee(annotation).empty());
}
} // namespace
