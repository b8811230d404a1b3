/*
 * Checks the two tables that link a programme element to the place where it was worked on: a
 * CahierDeTexte entry, or a service and a period for the report. The helpers build what those
 * links refer to, and the round trip then writes both tables together. The last test reads links
 * with every reference missing and compares the versions around the first one that stores them.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetEltPgmTravailleBulletin.h"
#include "stored/cahierdetextes/NetEltPgmTravailleCDT.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/enseignements/Service.h"
#include "school/notation/Palier.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Two programme elements of one chapter.
std::pair<uint32_t, uint32_t> ElementsEssaiEltPgm(TBaseEcoleEssai &ABase) {
    const uint32_t palier =
        ABase.XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4"), 4, OCPA_Cycle4});
    const uint32_t chapitre = ABase.XiChapitreEltPgm->Creer(TypeChapitreEltPgm{
        0, QStringLiteral("Nombres"), PremiereMetaMatiere(ABase), palier, GPC_Ministere, 0, false});
    // The lambda captures by reference, so each element gets the chapter created just above; the
    // label is the only difference between them.
    const auto element = [&](const QString &ALibelle) {
        return ABase.XiElementProgramme->Creer(
            TypeElementProgramme{0, QString(), ALibelle, chapitre, GPC_Ministere, 0, false});
    };
    // A braced list is evaluated from left to right, so Fractions is created before Calcul, in
    // this base as in any other.
    return {element(QStringLiteral("Fractions 😀")), element(QStringLiteral("Calcul"))};
}

// The service, made straight into the table under a fixed identifier, is given what its stored
// form needs before a round trip.
uint32_t ServiceEssaiEltPgm(TBaseEcoleEssai &ABase) {
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    // The service is its own parent, which avoids the need for a second service.
    s.Ident = s.IdentServicePere = 4100;
    return ABase.XiService->CreerArticle(&s);
}

} // namespace

TEST(NetEltPgmTravaille, AllerRetour) {
    TBasesEcole b;
    const auto [fractions, calcul] = ElementsEssaiEltPgm(*b.Base);
    const uint32_t cahier = b.Base->XiCahierDeTexte->Creer(
        TypeCahierDeTexte{0, 0, -1, true, QStringLiteral("Privé"), 0});
    // The links are made in the reverse order of the elements, so a reference that merely followed
    // the position would come back wrong.
    b.Base->XiEltPgmTravailleCDT->Creer(TypeEltPgmTravailleCDT{0, cahier, calcul});
    b.Base->XiEltPgmTravailleCDT->Creer(TypeEltPgmTravailleCDT{0, cahier, fractions});
    const uint32_t periode = b.Base->XiPeriodeNotation->TousLesNumeros().value(0);
    // A period of 0 would be a missing reference, which this table does not accept.
    ASSERT_NE(periode, 0u);
    b.Base->XiEltPgmTravailleBulletin->Creer(
        TypeEltPgmTravailleBulletin{0, ServiceEssaiEltPgm(*b.Base), periode, fractions});
    // Comes after the link above, because the service is only created while that link is being
    // built.
    RendreServicesStockables(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The target gets a service under the same identifier 4100,
                                      // the one the report link refers to.
                                      ServiceEssaiEltPgm(*ACible.Base);
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                  })
                  .toStdString(),
              "");
}

// Every reference is required (one error per record, naming each); both tables are stored
// from 27 only.
TEST(NetEltPgmTravaille, ReferencesObligatoiresEtVersion) {
    TBasesEcole cible(false);
    // The two files are joined into one, so a single read meets one record of each table.
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetEltPgmTravailleCDT>(QStringLiteral("ELTPGMTRAVAILLECDT"),
                                                            {{3, 0, 0}}) +
                   FichierAncien<TypeNetEltPgmTravailleBulletin>(
                       QStringLiteral("ELTPGMTRAVAILLEBULLETIN"), {{4, 0, 0, 0}}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 2) << erreurs.toStdString();
    // The first record has two references and the second three, which makes five reports of
    // identifier 0 for two failed conversions.
    EXPECT_EQ(erreurs.count(QStringLiteral("IDENT = 0")), 5) << erreurs.toStdString();
    // 26.9 shows that a high second number does not make up for a lower first one.
    for (const TypeVersion &v : {TypeVersion{26, 9, 0, 0}, TypeVersion{27, 0, 0, 0}}) {
        TBasesEcole b(false, v);
        EXPECT_EQ(b.Net->Table(QStringLiteral("ELTPGMTRAVAILLECDT")) != nullptr,
                  !(v < TypeVersion{27}));
        EXPECT_EQ(b.Net->Table(QStringLiteral("ELTPGMTRAVAILLEBULLETIN")) != nullptr,
                  !(v < TypeVersion{27}));
    }
}
