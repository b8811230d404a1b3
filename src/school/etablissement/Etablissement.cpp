#include "school/etablissement/Etablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEtablissement_Base::TXiEtablissement_Base(TXiCoordonnees &ACoordonnees,
                                             TXiGenreEtablissement &AGenres, TXiZone &AZones)
    : TXiClientServeur(u"TXiEtablissement"_s), FCoordonnees(ACoordonnees), FGenres(AGenres),
      FZones(AZones) {
    FIndexRNE =
        CreerIndexAvecMode(AdapterModeIndex<TypeEtablissement>(&ModeIndexRNE), {u"NumeroRNE"_s});
    FIndexNom = CreerIndex(false, {u"Nom"_s});
    FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"_s});
    FIndexGenre = CreerIndex(false, {u"NumeroGenreEtablissement"_s});
    FIndexZone = CreerIndex(false, {u"NumeroZone"_s});
    Referencements().ProposerIndex(*FIndexCoordonnees);
    Referencements().ProposerIndex(*FIndexGenre);
    Referencements().ProposerIndex(*FIndexZone);
}

void TXiEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
    DeclarerReferencement({u"NumeroGenreEtablissement"_s}, &FGenres, true);
    DeclarerReferencement({u"NumeroZone"_s}, &FZones, true);
}

TypeModeIndexation TXiEtablissement_Base::ModeIndexRNE(const TypeEtablissement &ARecord) {
    return ARecord.NumeroRNE.isEmpty() ? TypeModeIndexation::modeNonUnique
                                       : TypeModeIndexation::modeUnique;
}

uint32_t TXiEtablissement::NumeroDeRNE(const QString &ANumeroRNE) const {
    TypeEtablissement cle{};
    cle.NumeroRNE = ANumeroRNE;
    return ModeIndexRNE(cle) == TypeModeIndexation::modeUnique ? FIndexRNE->NumeroDeCle(&cle) : 0;
}

TCardinalDynArray TXiEtablissement::EtablissementsDeCoordonnees(uint32_t ACoordonnees) const {
    return NumerosDeChamp(*FIndexCoordonnees, &TypeEtablissement::NumeroCoordonnees, ACoordonnees);
}

TCardinalDynArray TXiEtablissement::EtablissementsDuGenre(uint32_t AGenre) const {
    return NumerosDeChamp(*FIndexGenre, &TypeEtablissement::NumeroGenreEtablissement, AGenre);
}

TCardinalDynArray TXiEtablissement::EtablissementsDeZone(uint32_t AZone) const {
    return NumerosDeChamp(*FIndexZone, &TypeEtablissement::NumeroZone, AZone);
}

TCardinalDynArray TXiEtablissement::EtablissementsDeNom(const QString &ANom) const {
    return NumerosDeChamp(*FIndexNom, &TypeEtablissement::Nom, ANom);
}

QString TXiEtablissement::GetNom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtablissement::Nom);
}

QString TXiEtablissement::GetNumeroRNE(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtablissement::NumeroRNE);
}

uint32_t TXiEtablissement::GetNumeroGenreEtablissement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtablissement::NumeroGenreEtablissement);
}

uint32_t TXiEtablissement::GetNumeroZone(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtablissement::NumeroZone);
}

TypeStatutEtablissement TXiEtablissement::GetStatut(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtablissement::Statut, SE_Public);
}

void TXiEtablissement::LireCoordonnees(uint32_t ANumero, TypeCoordonnees &ACoordonnees) const {
    ACoordonnees = LigneOuParDefaut(FCoordonnees,
                                    ChampOu(Get(ANumero), &TypeEtablissement::NumeroCoordonnees));
}
