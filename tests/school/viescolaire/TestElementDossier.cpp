/*
 * Tests the links that attach school-life rows to a pupil's file. A link holds a file number, a
 * genre and an element number; the genre decides in which table the element number is looked up,
 * so the same number under another genre is something else. The fixture's helpers create the file
 * and the elements, Lien joins them, and the tests then query from either side and try to delete
 * what is still linked. A last test checks the mapping from genres to tables without the fixture.
 */
#include "school/viescolaire/ElementDossier.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Communication.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/GenreElementDossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreEnvoyeeCP.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/Sanction.h"

using namespace Qt::StringLiterals;

namespace {
struct TElementsEssai : TVieScolaireEssai {
    TXiElementDossier &E = *Base->XiElementDossier;
    uint32_t Eleve1 = Eleve(u"Durand"_s);

    uint32_t Dossier() {
        TypeDossier r;
        Base->XiDossier->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve1;
        return Base->XiDossier->Creer(r);
    }
    // Creates a nature first and points the sanction at it. The nature's label is fixed, and no
    // test here calls this helper twice on the same base.
    uint32_t Sanction() {
        TypeNatureSanction n;
        Base->XiNatureSanction->ValeursParDefautDe(n);
        n.Libelle = u"Avertissement oral"_s;
        TypeSanction r;
        Base->XiSanction->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve1;
        r.NumeroNatureSanction = Base->XiNatureSanction->Creer(n);
        return Base->XiSanction->Creer(r);
    }
    // A letter number of 0 stands for a communication with no letter sent.
    uint32_t Communication(uint32_t ALettre) {
        TypeCommunication r{};
        r.NumeroEleve = Eleve1;
        r.NumeroLettreEnvoyee = ALettre;
        return Base->XiCommunication->Creer(r);
    }
    uint32_t Lien(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
        return E.Creer(TypeElementDossier{0, ADossier, AGenre, AElement, false});
    }
};
} // namespace

TEST_F(TElementsEssai, SanctionDansDeuxDossiers) {
    const uint32_t d1 = Dossier(), d2 = Dossier();
    const uint32_t s = Sanction();
    // Linked to d2 before d1, while the answer below lists d1 first: the files do not come back in
    // the order the links were made.
    const uint32_t l2 = Lien(d2, GE_Sanction, s);
    const uint32_t l1 = Lien(d1, GE_Sanction, s);
    EXPECT_EQ(E.DossiersDElement(s, GE_Sanction), (TCardinalDynArray({d1, d2})));
    EXPECT_EQ(E.NombreDossiersDElement(s, GE_Sanction), 2);
    EXPECT_EQ(E.LiensDElement(s, GE_Sanction).size(), 2);
    EXPECT_TRUE(E.EstElementDeDossier(s, GE_Sanction, d1));
    // Same number and file, but the genre differs, so it is not that element.
    EXPECT_FALSE(E.EstElementDeDossier(s, GE_Punition, d1));
    EXPECT_EQ(E.ElementsDeDossierDeGenre(d2, GE_Sanction), TCardinalDynArray({s}));
    EXPECT_EQ(E.LiensDeDossier(d1), TCardinalDynArray({l1}));
    EXPECT_EQ(E.GetNumeroDossier(l2), d2);
    // The element is checked in the table of its genre, and cannot go while linked.
    EXPECT_THROW(Lien(d1, GE_Punition, s), EExceptionReferencementInvalide);
    // File 0 is refused: a link cannot exist without its file.
    EXPECT_THROW(Lien(0, GE_Sanction, s), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiSanction->Supprimer({s}), EExceptionReferencementArticleSurSuppression);
    // The link holds both ends, so d1 is as undeletable as the sanction.
    EXPECT_THROW(Base->XiDossier->Supprimer({d1}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TElementsEssai, CommunicationsSansEnvoi) {
    const uint32_t d = Dossier();
    const uint32_t lettre = Base->XiLettreEnvoyee->Creer(TypeLettreEnvoyeeCP{});
    const uint32_t parCourrier = Communication(lettre);
    const uint32_t aLaMain = Communication(0);
    Lien(d, GE_Communication, parCourrier);
    // The query below answers link numbers, not communication numbers, hence the need to keep this
    // one.
    const uint32_t lien = Lien(d, GE_Communication, aLaMain);
    EXPECT_EQ(E.LiensCommunicationsSansEnvoi(d), TCardinalDynArray({lien}));
    EXPECT_EQ(Base->XiCommunication->CommunicationsDeLettreEnvoyee(lettre),
              TCardinalDynArray({parCourrier}));
    EXPECT_EQ(Base->XiCommunication->CommunicationsDEleve(Eleve1),
              (TCardinalDynArray({aLaMain, parCourrier})));
}

TEST_F(TElementsEssai, Convocations) {
    TXiConvocationDirIzirorar &C = *Base->XiConvocationDirIzirorar;
    TypeConvocationDirIzirorar r;
    C.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreIndividu, GIA_Personnel);
    r.NumeroEleve = Eleve1;
    r.NumeroIndividu = Personnel(u"Martin"_s);
    // Dates are entered as 10, 30, 20, so the expected order 30, 20, 10 matches neither the
    // creation order nor its reverse.
    r.DTConvocation = 10;
    const uint32_t premiere = C.Creer(r);
    r.DTConvocation = 30;
    const uint32_t derniere = C.Creer(r);
    r.DTConvocation = 20;
    const uint32_t milieu = C.Creer(r);
    EXPECT_EQ(C.ConvocationsDEleve(Eleve1), (TCardinalDynArray({derniere, milieu, premiere})));
    EXPECT_EQ(C.ConvocationsDePersonnel(r.NumeroIndividu).size(), 3);
    // The genre still says staff, so 999 is looked for among staff and not found.
    r.NumeroIndividu = 999;
    EXPECT_THROW(C.Creer(r), EExceptionReferencementInvalide);
    EXPECT_EQ(C.GetDTConvocation(milieu), 20);

    const uint32_t d = Dossier();
    Lien(d, GE_ConvocationVS, milieu);
    EXPECT_EQ(E.ElementsDeDossierDeGenre(d, GE_ConvocationVS), TCardinalDynArray({milieu}));
}

// The school-life rows are found by the genres that name them.
TEST(ElementDossier, TablesParGenre) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TBaseEcoleEssai &b = *base;
    // A row that names the table directly in one column has nothing to look up there; its check in
    // that column holds by itself, and the other column does the testing.
    const struct {
        TXiClientServeur_ *parElement, *parEvenement, *attendu;
    } cas[] = {
        {b.TableDeGenre(GE_Absence), b.TableDeGenre(GEVS_AbsenceEleve), b.XiAbsenceEleve},
        {b.TableDeGenre(GE_Retard), b.TableDeGenre(GEVS_Retard), b.XiRetard},
        {b.TableDeGenre(GE_Dispense), b.TableDeGenre(GEVS_Dispense), b.XiDispense},
        {b.TableDeGenre(GE_Punition), b.TableDeGenre(GEVS_Punition), b.XiPunition},
        {b.TableDeGenre(GE_Sanction), b.TableDeGenre(GEVS_Sanction), b.XiSanction},
        {b.TableDeGenre(GE_Communication), b.XiCommunication, b.XiCommunication},
        {b.TableDeGenre(GE_ConvocationVS), b.XiConvocationDirIzirorar, b.XiConvocationDirIzirorar},
        {b.XiDossier, b.TableDeGenre(GEVS_DossierVS), b.XiDossier},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(c.parElement, c.attendu);
        EXPECT_EQ(c.parEvenement, c.attendu);
    }
    // Incidents are checked through the element genre alone.
    EXPECT_EQ(b.TableDeGenre(GE_Incident), b.XiIncident);
}
