/*
 * Turns a table's columns and chosen rows into flat text lists, using the same mfStd field filter
 * for both.
 */
#include "data/tables/coeur/DbgXi.h"

#include "core/types/InfoChamp.h"
#include "data/tables/coeur/CustomXi.h"

QStringList TDbgXi::DescriptionsChamps(const TCustomXi &ATable) {
    const TInfosChamps &infos = ATable.GetInfosChamps();
    QStringList r{QStringLiteral("Numero @0 : tkInteger")};
    for (const QString &nom : infos.NomsChamps(TypeModeFiltreChamps::mfStd))
        r.append(infos.GetInfoChamp(nom)->ToString());
    return r;
}

QStringList TDbgXi::ValeursArticles(const TCustomXi &ATable, const TCardinalDynArray &ANumeros) {
    const TInfosChamps &infos = ATable.GetInfosChamps();
    QStringList r;
    for (uint32_t n : ANumeros) {
        r.append(QString::number(n));
        // Contenu gives null for an absent row; placeholders keep the stride constant, so with 3
        // simple fields the second number still sits at index 4.
        if (const void *c = ATable.Contenu(n))
            r.append(infos.StrContenuSimple(c, TypeModeFiltreChamps::mfStd));
        else
            r.append(infos.ContenuInexistant(TypeModeFiltreChamps::mfStd));
    }
    return r;
}
