/*
 * Checks the two tables that link a speciality to an establishment and to an option: a round trip
 * for an option link, the errors for links that refer to nothing, and the versions from which the
 * tables are stored.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetRelationSpecialiteEtablissement.h"
#include "stored/suivi/NetRelationSpecialiteOption.h"

#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/RelationSpecialiteOption.h"
#include "school/suivi/Specialite.h"

#include <gtest/gtest.h>

// A speciality's option travels; both references of either link are required.
TEST(NetRelationsSpecialite, AllerRetourEtReferences) {
    TBasesEcole b;
    // Rows are made in order of dependence: the speciality needs the orientation's number, and the
    // link needs those of the speciality and the option.
    const uint32_t orientation =
        b.Base->XiOrientation->Creer(TypeOrientation{0, QStringLiteral("Bac pro"), CycleLong});
    const uint32_t specialite = b.Base->XiSpecialite->Creer(
        TypeSpecialite{0, QStringLiteral("Cuisine 😀"), orientation, 0, QString()});
    const uint32_t option =
        b.Base->XiOption->Creer(TypeOption{0, QStringLiteral("LV2"), QString(), QString()});
    b.Base->XiRelationSpecialiteOption->Creer(TypeRelationSpecialiteOption{0, specialite, option});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    // Two tables are joined into one file and read together, each with a single row of identifier
    // 1 whose two references are 0.
    const QString erreurs =
        cible.Lire(FichierAncien(QStringLiteral("RELATIONSPECIALITEETABLISSEMENT"),
                                 QList{TypeNetRelationSpecialiteEtablissement{1, 0, 0}}) +
                   FichierAncien(QStringLiteral("RELATIONSPECIALITEOPTION"),
                                 QList{TypeNetRelationSpecialiteOption{1, 0, 0}}));
    // Both links refer to a speciality, so that name may come from either table; the establishment
    // and the option each belong to just one, which shows that both tables were read.
    for (const char *table : {"TXiSpecialite", "TXiEtablissement", "TXiOption"})
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(table))) << table;
}

// From 20 in Dizudo and timetable bases, always in Dorvane ones.
TEST(NetRelationsSpecialite, Presence) {
    // Both tags go through the same three cases; an empty text means that each case matched its
    // expected presence.
    for (const QString &tag : {QStringLiteral("RELATIONSPECIALITEETABLISSEMENT"),
                               QStringLiteral("RELATIONSPECIALITEOPTION")})
        EXPECT_EQ(CasStockageFaux(tag, {{PKV_TAV, {19, 0, 0, 0}, false},
                                        {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                        {PKV_DORVANE, {5, 0, 0, 0}, true}})
                      .toStdString(),
                  "")
            << tag.toStdString();
}
