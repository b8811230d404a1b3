/*
 * Keeps two process-wide factory slots, one for building archives and one for extracting them,
 * which other units fill through DefinirFabrique. Creer calls the slot's factory and gives the
 * caller sole ownership of the result.
 */
#include "school/taches/ConstructeurArchiveBaseComplete.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(ConstructeurArchiveBaseComplete, RS_SansConstructeur,
              "Aucun constructeur d'archive n'est installé")

namespace {

// A local static is built at the first call, so a factory can be installed even during static
// initialisation. The reference lets DefinirFabrique replace the slot itself.
TConstructeurArchiveBaseComplete::TFabrique &FabriqueConstructeur() {
    static TConstructeurArchiveBaseComplete::TFabrique fabrique;
    return fabrique;
}

TInstanciateurExtracteurArchiveBaseComplete::TFabrique &FabriqueExtracteur() {
    static TInstanciateurExtracteurArchiveBaseComplete::TFabrique fabrique;
    return fabrique;
}

} // namespace

TConstructeurArchiveBaseComplete::TFabrique
TConstructeurArchiveBaseComplete::DefinirFabrique(TFabrique AFabrique) {
    // The caller can keep the answered factory and pass it back later to restore it; an empty one
    // uninstalls.
    return std::exchange(FabriqueConstructeur(), std::move(AFabrique));
}

std::unique_ptr<TConstructeurArchiveBaseComplete>
TConstructeurArchiveBaseComplete::Creer(TBaseXi &ABase, const QString &ACheminBase,
                                        const TypeFichiersAnnexesArchive &AAnnexes) {
    // Calling an empty std::function would raise std::bad_function_call; this test raises an
    // Exception with a translated text instead.
    if (!FabriqueConstructeur())
        throw Exception(
            ChargerChaineRessourceTraduite(ConstructeurArchiveBaseComplete_RS_SansConstructeur));
    return FabriqueConstructeur()(ABase, ACheminBase, AAnnexes);
}

TInstanciateurExtracteurArchiveBaseComplete::TFabrique
TInstanciateurExtracteurArchiveBaseComplete::DefinirFabrique(TFabrique AFabrique) {
    return std::exchange(FabriqueExtracteur(), std::move(AFabrique));
}

std::unique_ptr<TInstanciateurExtracteurArchiveBaseComplete>
TInstanciateurExtracteurArchiveBaseComplete::Creer() {
    // Unlike the builder, nothing is raised here: the caller must test the result before using it.
    return FabriqueExtracteur() ? FabriqueExtracteur()() : nullptr;
}
