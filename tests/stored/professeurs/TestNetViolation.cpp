/*
 * Checks that a violation keeps its identity, domain and amounts through a write and a read, and
 * that the genre of its resource and its diagnostic decide which references are looked up. One
 * helper builds the violation as the base holds it, for the round trip. The other builds the
 * stored record, which allows combinations of genre and constraint to be placed in a section whose
 * other tables are complete, so that the teacher and the class can still be found.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/professeurs/NetViolation.h"

#include "school/professeurs/Professeur.h"
#include "school/professeurs/Violation.h"

#include <gtest/gtest.h>

namespace {

const QString KTagViolation = QStringLiteral("VIOLATION");

TypeViolation ViolationEssai(TypeGenreRessource AGenre, uint32_t ARessource,
                             TypeDiagnostic ADiagnostic) {
    TypeViolation v{};
    v.FIdentite.FGenreRessource = AGenre;
    v.FIdentite.FNumeroRessource = ARessource;
    v.FIdentite.FPremierJour = 2;
    v.FIdentite.FDernierJour = 4;
    v.FIdentite.FPlage = pvMatin;
    v.FIdentite.FDiagnostic = ADiagnostic;
    // These are also the indices given amounts or accomplices below. They lie on both sides of 32,
    // so keeping only the first 32 positions would show.
    v.FDomaineViole = TypeDomaine::FromArray({1, 33, 62});
    v.FQuantiteCycles[1].DemiJours[3].TotalSoir = 7;
    // This cycle holds a Places count and cycle 1 a half-day count, as the two forms share the
    // same bytes.
    v.FQuantiteCycles[62].Places = -2;
    v.FNbComplicesCycles[33] = 5;
    v.FDebutDP = 12;
    v.FDureeDP = 3;
    return v;
}

TypeNetViolation NetViolationEssai(uint32_t AIdent, TypeGenreRessource AGenre, uint32_t ARessource,
                                   TypeDiagnostic ADiagnostic, uint32_t AContrainte) {
    TypeNetViolation n{};
    n.Ident = AIdent;
    // The resource and the constraint are stored identifiers here, not the base's own numbers as
    // in ViolationEssai.
    n.FNetIdentite = {AGenre, ARessource, 1, 3, pvJournee, ADiagnostic, AContrainte};
    return n;
}

} // namespace

// The amounts travel whole, a class's violation of no subject constraint without one.
TEST(NetViolation, AllerRetour) {
    TBasesEcole b;
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiViolation->Creer(
        ViolationEssai(TypeGenreRessource::Professeur, prof, DiagMatieresEcartDj));
    b.Base->XiViolation->Creer(ViolationEssai(TypeGenreRessource::Classe,
                                              CreerClasseStockable(*b.Base, QStringLiteral("6A")),
                                              DiagRecreation));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // The same version 19 is tried for two products; Table gives a null pointer where the base
    // does not store the table.
    EXPECT_EQ(TBasesEcole(false, {19, 0, 0, 0}, PKV_DIZUDO).Net->Table(KTagViolation), nullptr);
    EXPECT_NE(TBasesEcole(false, {19, 0, 0, 0}, PKV_TAV).Net->Table(KTagViolation), nullptr);
}

// The subject constraint is read for a class under a subject diagnostic only; a group keeps its
// number as stored and is reported; a pupil's violation names nobody but keeps its days, its
// range and its diagnostic.
TEST(NetViolation, RessourceEtContrainte) {
    TBasesEcole source;
    const uint32_t prof = source.Base->XiProfesseur->IdentDeNumero(
        source.Base->XiProfesseur->NumeroProfesseurNonDesigne());
    // The class must be created before source.Ecrire() below, or its identifier would have no row
    // in the section.
    const uint32_t classe = source.Base->XiClasse->IdentDeNumero(
        CreerClasseStockable(*source.Base, QStringLiteral("6B")));
    const QByteArray section = RemplacerTable(
        source.Ecrire(), KTagViolation,
        TableDeSection(
            FichierAncien<TypeNetViolation>(
                KTagViolation,
                {NetViolationEssai(1, TypeGenreRessource::Professeur, prof, DiagMatieresEcartDj, 5),
                 NetViolationEssai(2, TypeGenreRessource::Groupe, 7, DiagOrdreHebdo, 5),
                 NetViolationEssai(3, TypeGenreRessource::Eleve, 9, DiagOrdreHebdo, 5),
                 NetViolationEssai(4, TypeGenreRessource::Classe, classe, DiagOrdreHebdo, 88888)}),
            KTagViolation));
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(u"Article Ressource inexistant pour le genre"))
        << erreurs.toStdString();
    // Only record 4, the class, has its constraint looked up; the other three carry 5, which must
    // leave no trace in the errors.
    EXPECT_TRUE(erreurs.contains(u"IDENT = 88888")) << erreurs.toStdString();
    EXPECT_FALSE(erreurs.contains(u"IDENT = 5")) << erreurs.toStdString();
    const TXiViolation &t = *cible.Base->XiViolation;
    const auto identite = [&](uint32_t AIdent) {
        const TypeViolation *v = t.Get(t.NumeroDeIdent(AIdent));
        // A row not found gives a zeroed identity instead of a null dereference, and the checks
        // expecting 7 or a last day of 3 then fail.
        return v ? v->FIdentite : TypeIdentiteViolation{};
    };
    EXPECT_EQ(identite(1).FNumeroRessource, cible.Base->XiProfesseur->NumeroProfesseurNonDesigne());
    EXPECT_EQ(identite(1).FNumeroContrainteMatiere, 0u);
    EXPECT_EQ(identite(2).FNumeroRessource, 7u);
    EXPECT_EQ(identite(3).FNumeroRessource, 0u);
    EXPECT_EQ(identite(3).FDernierJour, 3);
    EXPECT_EQ(identite(3).FPlage, pvJournee);
    EXPECT_EQ(identite(3).FDiagnostic, DiagOrdreHebdo);
    EXPECT_EQ(identite(4).FNumeroRessource, cible.Base->XiClasse->NumeroDeIdent(classe));
}
