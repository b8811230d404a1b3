/*
 * Turns each old exit regime into an exit authorisation, created through a service of the base. A
 * row gives only the code and the label; the rest comes from the defaults of the current table.
 */
#include "stored/tables/NetRegimeSortieAvant26.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/AutorisationSortie.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetRegimeSortieAvant26, RS_Refus_SS,
              "Impossible de convertir le régime de sortie %s %s en une autorisation de sortie")

void TNetRegimeSortieAvant26::Transmettre(TPtr<IErreur> &AErreurs,
                                          const TypeNetRegimeSortieAvant26 &ANet) {
    // Tested before Service(), which counts a lost row when the operation is absent: a row without
    // a code is not counted.
    if (ANet.Code.isEmpty()) return;
    const TBaseViVur *b = BaseViVur();
    const TPtr<ICreationAutorisationSortie> service = Service();
    // The service is tested first: it is null when the base is, so b is not followed then.
    if (!service || !b->XiAutorisationSortie) return;
    // Supplies the bounds, their places and the descriptive text, for which the old row has no
    // field.
    TypeAutorisationSortie a = b->XiAutorisationSortie->Defaut();
    a.Libelle = ANet.Description;
    a.Code = ANet.Code;
    try {
        service->Creer(OCASo_Utilisateur, a.Libelle, a.Code, a.BorneEntree, a.BorneSortie,
                       a.Descriptif, a.PlaceBorneEntree, a.PlaceBorneSortie);
    } catch (const std::exception &) {
        // The exception ends here as a child error naming the code and description, so the next
        // row can still be read.
        AjouterErreurFille(NouvelleErreur(Format(
                               ChargerChaineRessourceTraduite(NetRegimeSortieAvant26_RS_Refus_SS),
                               ANet.Code, ANet.Description)),
                           AErreurs);
    }
}

TNetXi *TInstanciateurRegimeSortieAvant26::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseObsolete<TNetRegimeSortieAvant26>(ABase.VersionBase(), {26}), nullptr,
        QStringLiteral("REGIMESORTIE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
