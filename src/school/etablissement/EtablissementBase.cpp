#include "school/etablissement/EtablissementBase.h"

#include "data/tables/references/Referencement.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEtablissementBase_Base::TXiEtablissementBase_Base(const TPtr<TParametresAnnee> &AAnnee,
                                                     TXiEntete &AEntetes,
                                                     TXiEtablissement &AEtablissements)
    : TXiClientServeur(u"TXiEtablissementBase"_s), FAnnee(AAnnee), FEntetes(AEntetes),
      FEtablissements(AEtablissements) {
    FIndexRang =
        CreerIndexAvecMode(AdapterModeIndex<TypeEtablissementBase>(&ModeIndexRang), {u"Rang"_s});
    FIndexEntete = CreerIndex(false, {u"NumeroEnteteParDefaut"_s});
    FIndexEtablissement = CreerIndex(false, {u"NumeroEtablissement"_s});
    Referencements().ProposerIndex(*FIndexEntete);
    Referencements().ProposerIndex(*FIndexEtablissement);
}

void TXiEtablissementBase_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEnteteParDefaut"_s}, &FEntetes, false);
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
}

TypeModeIndexation TXiEtablissementBase_Base::ModeIndexRang(const TypeEtablissementBase &ARecord) {
    return ARecord.Rang == Et_Principal ? TypeModeIndexation::modeUnique
                                        : TypeModeIndexation::modeNonUnique;
}

bool TXiEtablissementBase::EstSupprimable(uint32_t ANumero) const {
    return ANumero != NumeroEtablissementBasePrincipal();
}

TypeDonneesImportSiecle TXiEtablissementBase::SelectionImportSiecleParDefaut() {
    return TypeDonneesImportSiecle::Plein() -
           TypeDonneesImportSiecle{DIS_MAJTelephonesElevesVide,
                                   DIS_MAJMailElevesVide,
                                   DIS_MAJTelephonesResponsablesVide,
                                   DIS_MAJMailResponsablesVide,
                                   DIS_MAJScolaritePrevEleves,
                                   DIS_MAJClassePrevEleves,
                                   DIS_MAJFormationPrevEleves,
                                   DIS_MAJRedoublantPrevEleves,
                                   DIS_MAJOptionsPrevEleves,
                                   DIS_ImporterGroupesEleves,
                                   DIS_MAJMefClasses};
}

TypeParametresImportSiecle TXiEtablissementBase::ParametresImportSiecleParDefaut() const {
    TypeParametresImportSiecle r;
    r.Initialiser(SelectionImportSiecleParDefaut(), FAnnee->GetPremiereDate());
    return r;
}

void TXiEtablissementBase::ValeursParDefautDe(TypeEtablissementBase &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineConstruction = OC_NouvelleBase;
    ARecord.NumeroEnteteParDefaut = FEntetes.NumeroEnteteParDefaut();
    ARecord.ParametresImportSiecle = ParametresImportSiecleParDefaut();
}

uint32_t TXiEtablissementBase::NumeroEtablissementBaseDeRang(TypeRangEtablissement ARang) const {
    TypeEtablissementBase cle{};
    cle.Rang = ARang;
    return ModeIndexRang(cle) == TypeModeIndexation::modeUnique ? FIndexRang->NumeroDeCle(&cle) : 0;
}

TCardinalDynArray TXiEtablissementBase::EtablissementsBaseAvecEntete(uint32_t AEntete) const {
    return NumerosDeChamp(*FIndexEntete, &TypeEtablissementBase::NumeroEnteteParDefaut, AEntete);
}

TCardinalDynArray
TXiEtablissementBase::EtablissementsBaseAvecEtablissement(uint32_t AEtablissement) const {
    return NumerosDeChamp(*FIndexEtablissement, &TypeEtablissementBase::NumeroEtablissement,
                          AEtablissement);
}

uint32_t TXiEtablissementBase::GetNumeroEtablissement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtablissementBase::NumeroEtablissement);
}

TypeOrigineConstruction TXiEtablissementBase::GetOrigineConstruction(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtablissementBase::OrigineConstruction, OC_NouvelleBase);
}

TypeParametresImportSiecle TXiEtablissementBase::GetParametresImportSiecle(uint32_t ANumero) const {
    const TypeEtablissementBase *r = Get(ANumero);
    return r ? r->ParametresImportSiecle : ParametresImportSiecleParDefaut();
}

bool TXiEtablissementBase::ExisteOrigineConstruction(TypeOrigineConstruction AOrigine) const {
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->OrigineConstruction == AOrigine) return true;
    return false;
}

TypeEnsembleCardinal TXiEtablissementBase::EnsembleNumerosEtablissements() const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : TousLesNumeros())
        if (const uint32_t e = Get(n)->NumeroEtablissement; e != 0) r.Add(e);
    return r;
}

TypeEnsembleCardinal TXiEtablissementBase::EtablissementsBaseSansRNE() const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : TousLesNumeros())
        if (FEtablissements.GetNumeroRNE(Get(n)->NumeroEtablissement).isEmpty()) r.Add(n);
    return r;
}

TypeStatutEtablissement TXiEtablissementBase::GetStatutEtablissement(uint32_t ANumero) const {
    return FEtablissements.GetStatut(GetNumeroEtablissement(ANumero));
}

bool TXiEtablissementBase::ExisteStatutEtablissement(TypeStatutEtablissement AStatut) const {
    for (const uint32_t n : TousLesNumeros())
        if (GetStatutEtablissement(n) == AStatut) return true;
    return false;
}
