/*
 * Implements helpers shared by the school tables. Two act on a table being set up: one replaces a
 * field's comparer before indexes use it, the other declares a reference whose target table
 * depends on an author's genre. The rest fetch a translated text or a service, compare texts, or
 * rename a duplicate, and keep no state between calls.
 */
#include "school/tables/TableEcole.h"

#include "core/crypto/FabriqueGuid.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/types/ComparateurChamps.h"
#include "core/types/InfoChamp.h"
#include "data/base/BaseXi.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

TAV_RESSOURCE(TableEcole, RS_ChampInexistant,
              "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non "
              "renseignées ! : ")

void DefinirComparateurChamp(TCustomXi &ATable, const QString &AChamp,
                             TComparaisonAdresses AComparateur) {
    TInfoChamp *champ = ATable.GetInfosChamps().GetInfoChamp(AChamp);
    // A misspelt field name raises here rather than leaving the layer's comparer silently in
    // place.
    if (!champ)
        throw EExceptionErreurCreationIndex(
            Format(ChargerChaineRessourceTraduite(TableEcole_RS_ChampInexistant), AChamp));
    champ->FComparateur = AComparateur;
}

void DeclarerReferenceAuteur(TXiClientServeur_ &ATable, const QString &AChampNumero,
                             const QString &AChampGenre, bool ANullAutorise,
                             std::initializer_list<TypeGenreIndividuAuteur> AGenresAdmis) {
    QList<int32_t> genres;
    for (const TypeGenreIndividuAuteur g : AGenresAdmis) genres.append(int32_t(g));
    ATable.DeclarerReferencementParGenre(InfoType<TypeGenreIndividuAuteur>(), false, {AChampNumero},
                                         AChampGenre, ANullAutorise, genres);
}

QString TexteDedoublonne(const QString &ATexte) {
    return ATexte + u'_' + TKvFactoryGUID::CreateGUID();
}

TPtr<IInformationApplication> ObtenirInformationApplication(const TXiClientServeur_ &ATable) {
    TPtr<IInformationApplication> information;
    if (const TBaseXi *base = ATable.BaseXi(); base && base->TryGetExtension(information))
        return information;
    if (TSingletonDictionnaireExtensions::TryGetExtension(information)) return information;
    return nullptr;
}

QString TexteRessourceDe(std::span<const TChaineRessource *const> ATextes, size_t AIndice) {
    // The bound is tested before the entry is read: with 3 texts, AIndice 3 gives an empty string
    // without touching the span.
    return AIndice < ATextes.size() && ATextes[AIndice]
               ? ChargerChaineRessourceTraduite(*ATextes[AIndice])
               : QString();
}

int32_t ComparerTexteAvecCasse(const void *A, const void *B) {
    int32_t r = 0;
    // The addresses come untyped, so this comparer fits QString fields only.
    ComparerChaine(*static_cast<const QString *>(A), *static_cast<const QString *>(B), r);
    return r;
}
