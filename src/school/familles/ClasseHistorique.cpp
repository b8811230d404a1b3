/*
 * Keeps the classes of earlier years, tied to the level table given at construction, and finds
 * them by name, either exactly or with case and accents ignored.
 */
#include "school/familles/ClasseHistorique.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiClasseHistorique_Base::TXiClasseHistorique_Base(TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiClasseHistorique"_s), FNiveaux(ANiveaux) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    // Offers the level index to the referencing service, which must come after the index is
    // created.
    Referencements().ProposerIndex(*FIndexNiveau);
}

void TXiClasseHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The false goes with a required column: a class has to name a level.
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
}

uint32_t TXiClasseHistorique::NumeroDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeClasseHistorique::Nom, ANom);
}

uint32_t TXiClasseHistorique::TrouverNumero(const QString &ANom,
                                            bool AIgnorerCasseEtAccents) const {
    // Only Nom is filled in, since both indexes handed to the search are built on that column
    // alone.
    TypeClasseHistorique cle{};
    cle.Nom = ANom;
    return TUtilRechercheArticle<TypeClasseHistorique>::TrouverNumeroDIndex(
        cle, *FIndexNom, *FIndexNomSansCasse, AIgnorerCasseEtAccents);
}

QString TXiClasseHistorique::GetNom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeClasseHistorique::Nom);
}
