/*
 * Links an element to its case file and to the row it stands for, and creates the "ELEMENTDOSSIER"
 * table. The case file is always looked up in XiDossier, the element in the table that
 * GenreElement designates.
 */
#include "stored/viescolaire/NetElementDossier.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/Dossier.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetElementDossier, RS_ElementDossier, "ElementDossier")

const TReferenceVuz<TypeElementDossier, TypeNetElementDossier>
    TDescriptionNetElementDossier::References[1] = {{&TypeElementDossier::NumeroDossier,
                                                     &TypeNetElementDossier::IdentDossier,
                                                     TableVuz<&TBaseViVur::XiDossier>, true}};

// GE_Incident + 1 is a count, so GE_Incident is the last genre accepted. The flags true, false,
// false are those of the summons events, where the row is required too; an optional author has
// false, false, true.
const TReferenceGenreVuz<TypeElementDossier, TypeNetElementDossier>
    TDescriptionNetElementDossier::Genres[1] = {
        {&TypeElementDossier::NumeroElement, &TypeNetElementDossier::IdentElement,
         &GenreDeVuz<TypeElementDossier, &TypeElementDossier::GenreElement>,
         &TableDeGenreVuz<TypeGenreElementDossier>, TEnsembleGenresVuz::Premiers(GE_Incident + 1),
         &NetElementDossier_RS_ElementDossier, true, false, false}};

TNetXi *TInstanciateurElementDossier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // Has the same minimum versions as "DOSSIER", so elements are not stored without the case
    // files they require.
    return ABase.CreerNetTable(ClasseNetXi<TNetElementDossier>(), TXiElementDossier::ClassType(),
                               QStringLiteral("ELEMENTDOSSIER"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
