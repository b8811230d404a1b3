/*
 * Answers questions about the establishments of the base by turning a base row into the
 * establishment it names, then reading that establishment or passing its number to
 * FRequetesEtablissement. Questions asked by rank or about the main row are first turned into a
 * base row number, so they meet the same check in EtablissementResolu. The two tests on Sconet
 * dates stand apart: they read the base rows themselves, whether or not these resolve.
 */
#include "school/requetes/RequetesEtablissementBase.h"

#include "core/socle/Locale.h"
#include "school/etablissement/EtablissementBase.h"

TRequetesEtablissementBase::TRequetesEtablissementBase(
    TXiEtablissement &AEtablissements, TXiEtablissementBase &AEtablissementsBase, TXiCoordonnees &,
    TRequetesCoordonnees &ARequetesCoordonnees, TRequetesEtablissement &ARequetesEtablissement)
    : FEtablissements(AEtablissements), FEtablissementsBase(AEtablissementsBase),
      FRequetesEtablissement(ARequetesEtablissement), FRequetesCoordonnees(ARequetesCoordonnees) {}

// Two lookups in a row, either of which can fail. The pointer leads into the establishment table's
// own data, so callers here read or copy from it at once and do not keep it.
const TypeEtablissement *TRequetesEtablissementBase::EtablissementResolu(uint32_t ABase) const {
    const TypeEtablissementBase *b = FEtablissementsBase.Get(ABase);
    return b ? FEtablissements.Get(b->NumeroEtablissement) : nullptr;
}

bool TRequetesEtablissementBase::EtablissementDeBase(uint32_t ABase,
                                                     TypeEtablissement &AEtablissement) const {
    uint32_t numero = 0;
    return EtablissementDeBaseEtNumero(ABase, numero, AEtablissement);
}

// On failure neither ANumero nor AEtablissement is written, so the caller must test the result
// before using them.
bool TRequetesEtablissementBase::EtablissementDeBaseEtNumero(
    uint32_t ABase, uint32_t &ANumero, TypeEtablissement &AEtablissement) const {
    const TypeEtablissement *e = EtablissementResolu(ABase);
    if (!e) return false;
    // The row is known to exist here, since EtablissementResolu has just found it, so the pointer
    // needs no test.
    ANumero = FEtablissementsBase.Get(ABase)->NumeroEtablissement;
    AEtablissement = *e;
    return true;
}

// A row that names an establishment which does not exist gives 0, not the dangling number it
// holds.
uint32_t TRequetesEtablissementBase::NumeroEtablissementDeBase(uint32_t ABase) const {
    return EtablissementResolu(ABase) ? FEtablissementsBase.Get(ABase)->NumeroEtablissement : 0;
}

TypeCoordonneesEtablissement
TRequetesEtablissementBase::CoordonneesEtablissementDeBase(uint32_t ABase) const {
    // A row that does not resolve passes number 0 on, which relies on no establishment having that
    // number.
    return FRequetesEtablissement.CoordonneesDEtablissement(NumeroEtablissementDeBase(ABase));
}

TypeInfosAdresse TRequetesEtablissementBase::InfosAdresseEtablissementDeBase(uint32_t ABase) const {
    const TypeEtablissement *e = EtablissementResolu(ABase);
    return FRequetesCoordonnees.InfosAdresse(e ? e->NumeroCoordonnees : 0);
}

TypeInfosTelephoneEtablissement
TRequetesEtablissementBase::InfosTelephoneEtablissementDeBase(uint32_t ABase) const {
    return FRequetesEtablissement.InfosTelephoneEtablissement(NumeroEtablissementDeBase(ABase));
}

TypeInfosWeb TRequetesEtablissementBase::InfosWebEtablissementDeBase(uint32_t ABase) const {
    return FRequetesEtablissement.InfosWebDEtablissement(NumeroEtablissementDeBase(ABase));
}

QString TRequetesEtablissementBase::NumeroRNEDeBase(uint32_t ABase) const {
    const TypeEtablissement *e = EtablissementResolu(ABase);
    return e ? e->NumeroRNE : QString();
}

QString TRequetesEtablissementBase::NumeroRNEDeRang(TypeRangEtablissement ARang) const {
    return NumeroRNEDeBase(FEtablissementsBase.NumeroEtablissementBaseDeRang(ARang));
}

QString TRequetesEtablissementBase::NumeroSIRETDeRang(TypeRangEtablissement ARang) const {
    const TypeEtablissement *e =
        EtablissementResolu(FEtablissementsBase.NumeroEtablissementBaseDeRang(ARang));
    return e ? e->NumeroSIRET : QString();
}

QString TRequetesEtablissementBase::NomEtablissementPrincipal() const {
    const TypeEtablissement *e =
        EtablissementResolu(FEtablissementsBase.NumeroEtablissementBasePrincipal());
    return e ? e->Nom : QString();
}

// Walks the rows in order and stops at the first match, so when two rows carry the same number the
// earlier one is returned.
uint32_t TRequetesEtablissementBase::EtablissementBaseDeRNE(const QString &ARNE) const {
    for (const uint32_t n : FEtablissementsBase)
        if (const TypeEtablissement *e = EtablissementResolu(n))
            if (ComparerTexteLocale(e->NumeroRNE, ARNE, OptionComparaisonSansCasse) == 0) return n;
    return 0;
}

QStringList TRequetesEtablissementBase::NumerosRNE() const {
    QStringList r;
    for (const uint32_t n : FEtablissementsBase)
        if (const TypeEtablissement *e = EtablissementResolu(n))
            if (!e->NumeroRNE.isEmpty()) r.append(e->NumeroRNE);
    return r;
}

bool TRequetesEtablissementBase::TousOntDateFichiersSconet() const {
    // Without this test the loop would find no undated row in an empty table and answer true.
    if (FEtablissementsBase.NombreArticles() == 0) return false;
    for (const uint32_t n : FEtablissementsBase)
        if (FEtablissementsBase.Get(n)->DateFichiersSconet == 0) return false;
    return true;
}

// A date of 0 means none. With two rows dated 0 and 45000, this answers true and
// TousOntDateFichiersSconet false.
bool TRequetesEtablissementBase::UnAuMoinsADateFichiersSconet() const {
    for (const uint32_t n : FEtablissementsBase)
        if (FEtablissementsBase.Get(n)->DateFichiersSconet != 0) return true;
    return false;
}

// Also true when the main row does not resolve, because NumeroRNEDeBase then gives an empty
// string.
bool TRequetesEtablissementBase::RNEPrincipalVide() const {
    return NumeroRNEDeBase(FEtablissementsBase.NumeroEtablissementBasePrincipal()).isEmpty();
}
