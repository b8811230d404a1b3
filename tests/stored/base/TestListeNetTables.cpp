#include "stored/NetBaseEcoleEssai.h"

#include "stored/base/InstanciationNetTables.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

TEST(ListeNetTables, OrdreEtEntreesReelles) {
    const QStringList noms = NomsNetTablesEcole();
    ASSERT_EQ(noms.size(), 478);
    EXPECT_EQ(noms.first(), QStringLiteral("RegimeSortieAvant26"));
    EXPECT_EQ(noms.value(107), QStringLiteral("Pays"));
    EXPECT_EQ(noms.last(), QStringLiteral("HorsEquipePedagogiqueRestreinteAvant2017"));
    EXPECT_EQ(QSet<QString>(noms.begin(), noms.end()).size(), noms.size());
    // Each REEL entry is stored in a base of the program's version, at its position.
    TBasesEcole b;
    ASSERT_EQ(b.Net->Tables.size(), noms.size());
    for (const QString &nom : NomsNetTablesEcoleReelles()) {
        TNetXi *t = b.Net->Tables.value(noms.indexOf(nom));
        ASSERT_TRUE(t) << nom.toStdString();
        // Two tables keep tags of their own: the week selections' older name, and the one
        // tag in mixed case.
        const QHash<QString, QString> autresTags{
            {QStringLiteral("PreselectionSemaine"), QStringLiteral("PERIODEPERSONNALISEE")},
            {QStringLiteral("PresenceEleve"), QStringLiteral("PresenceEleve")},
            {QStringLiteral("InfosDemandeRemplacement"), QStringLiteral("DEMANDEREMPLACEMENT")}};
        EXPECT_EQ(t->Tag(), autresTags.value(nom, nom.toUpper()));
        EXPECT_TRUE(t->Table()) << nom.toStdString();
    }
    // The stored parts are in the list's order.
    QList<TNetXi *> enregistres;
    for (TNetXi *t : b.Net->Tables)
        if (t) enregistres.append(t);
    QList<TNetXi *> parts;
    for (const auto &d : b.Net->NetDonnees())
        if (auto *t = dynamic_cast<TNetXi *>(d.get())) parts.append(t);
    EXPECT_EQ(parts, enregistres);
}
