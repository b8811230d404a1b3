#include "stored/NetBaseEcoleEssai.h"

#include "stored/base/InstanciationNetTables.h"

#include "school/base/ListeTables.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

// The tables only older files hold, with no school table: stored below their end version only.
const QSet<QString> KTablesAnciennes{
    QStringLiteral("RegimeSortieAvant26"),
    QStringLiteral("MasqueNoteAvant27"),
    QStringLiteral("SiegeSocialAvant27"),
    QStringLiteral("RelationMessageFichierExterneAvant27"),
    QStringLiteral("InternetRelationEvenementPublic"),
    QStringLiteral("RelationRessourceNumeriqueKiosqueRessourceAvant2017"),
    QStringLiteral("HorsEquipePedagogiqueRestreinteAvant2017")};

} // namespace

TEST(ListeNetTables, OrdreEtEntreesReelles) {
    const QStringList noms = NomsNetTablesEcole();
    ASSERT_EQ(noms.size(), 478);
    EXPECT_EQ(noms.first(), QStringLiteral("RegimeSortieAvant26"));
    EXPECT_EQ(noms.value(107), QStringLiteral("Pays"));
    EXPECT_EQ(noms.last(), QStringLiteral("HorsEquipePedagogiqueRestreinteAvant2017"));
    EXPECT_EQ(QSet<QString>(noms.begin(), noms.end()).size(), noms.size());
    // Each REEL entry is stored in a base of the program's version, at its position, but the
    // tables only older files hold.
    TBasesEcole b;
    ASSERT_EQ(b.Net->Tables.size(), noms.size());
    for (const QString &nom : NomsNetTablesEcoleReelles()) {
        TNetXi *t = b.Net->Tables.value(noms.indexOf(nom));
        if (KTablesAnciennes.contains(nom)) {
            EXPECT_FALSE(t) << nom.toStdString();
            continue;
        }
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

namespace {

// The school tables, by the name their stored entry takes (the field without "Xi").
QSet<QString> TablesEcole() {
    QSet<QString> noms;
#define TAV_NOM_TABLE(P, NOM, ...) noms.insert(QStringLiteral(#NOM).mid(2));
    TAV_LISTE_TABLES(TAV_NOM_TABLE, TAV_NOM_TABLE)
#undef TAV_NOM_TABLE
    return noms;
}

QSet<QString> TablesEcoleEnAttente() {
    QSet<QString> noms;
#define TAV_SANS_NOM(P, NOM, ...)
#define TAV_NOM_TABLE(P, NOM, ...) noms.insert(QStringLiteral(#NOM).mid(2));
    TAV_LISTE_TABLES(TAV_SANS_NOM, TAV_NOM_TABLE)
#undef TAV_NOM_TABLE
#undef TAV_SANS_NOM
    return noms;
}

// The real school tables whose stored form is still to be written, by area. A table leaves
// this list when its entry turns REEL.
const QSet<QString> KFormesAVenir{};

} // namespace

// A pending stored entry either has no school table or names a table whose stored form is planned:
// a real table left without its stored form fails, and so does a planned one that has got it.
TEST(ListeNetTables, EntreesEnAttente) {
    const QSet<QString> tables = TablesEcole();
    const QSet<QString> enAttente = TablesEcoleEnAttente();
    const QStringList reelles = NomsNetTablesEcoleReelles();
    QStringList sansTable;
    for (const QString &nom : NomsNetTablesEcole()) {
        if (reelles.contains(nom)) {
            EXPECT_FALSE(enAttente.contains(nom)) << nom.toStdString();
            continue;
        }
        if (!tables.contains(nom)) {
            sansTable << nom;
            continue;
        }
        EXPECT_TRUE(enAttente.contains(nom) || KFormesAVenir.contains(nom))
            << nom.toStdString() << ": a real table without its stored form";
    }
    const QStringList noms = NomsNetTablesEcole();
    for (const QString &nom : KFormesAVenir) {
        EXPECT_TRUE(noms.contains(nom)) << nom.toStdString();
        EXPECT_FALSE(reelles.contains(nom)) << nom.toStdString() << ": now stored";
    }
    // Every table only older files hold has its stored form.
    EXPECT_TRUE(sansTable.isEmpty()) << sansTable.join(u' ').toStdString();
    for (const QString &nom : KTablesAnciennes)
        EXPECT_TRUE(noms.contains(nom)) << nom.toStdString();
}
