/*
 * Refuses every row of this table while older files are read: the conversion fills no record and
 * answers with an error that abandons the row. The factory still offers the class below 2017, so
 * that the table is recognised.
 */
#include "stored/tables/NetRelationRessourceNumeriqueKiosqueRessourceAvant2017.h"

#include "stored/tables/NetTableObsolete.h"

#include "data/net/NetBase.h"
#include "data/net/NetXi.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetRelationRessourceNumeriqueKiosqueRessourceAvant2017, RS_Abandon,
              "normalement pas d'article avant 2017")

void TNetRelationRessourceNumeriqueKiosqueRessourceAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017 &,
    TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017 &, uint8_t) {
    // Assigned, not added as a child: it replaces what AErreurs held. The error's type marks the
    // row as abandoned.
    AErreurs = Creer<TErreurAbandonLectureArticle>(ChargerChaineRessourceTraduite(
        NetRelationRessourceNumeriqueKiosqueRessourceAvant2017_RS_Abandon));
}

TNetXi *TInstanciateurRelationRessourceNumeriqueKiosqueRessourceAvant2017::Instancier(
    TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The class is given to 2016, and no longer to 2017.
    return ABase.CreerNetTable(
        ClasseObsolete<TNetRelationRessourceNumeriqueKiosqueRessourceAvant2017>(ABase.VersionBase(),
                                                                                {2017}),
        nullptr, QStringLiteral("RELATIONRESSOURCENUMERIQUEKIOSQUERESSOURCE"),
        TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
