/*
 * Keeps the table of rooms, whose rows point to a site and to contact details, and answers lookups
 * by name, site or contact row. The base class builds the indexes and declares the two links; the
 * derived class adds the queries and the rules for one special row. That row, whose number is in
 * FSalleVide, stands for no room: edits and deletions of it are refused, and the listings of real
 * rooms leave it out.
 */
#include "school/classes/Salle.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <span>

using namespace Qt::StringLiterals;

TXiSalle_Base::TXiSalle_Base(TXiCoordonnees &ACoordonnees, TXiSite &ASites)
    : TXiClientServeur(u"TXiSalle"_s), FCoordonnees(ACoordonnees), FSites(ASites) {
    // Of the five indexes only this one is unique: two rooms cannot share a name, while several
    // may share a site or contact row.
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    // The leading ! reverses the order of the flag, so true sorts before false.
    FIndexExtraiteNom = CreerIndex(false, {u"!EstExtraite"_s, u"Nom"_s});
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
    FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"_s});
    FIndexSite = CreerIndex(false, {u"NumeroSite"_s});
    Referencements().ProposerIndex(*FIndexCoordonnees);
    Referencements().ProposerIndex(*FIndexSite);
}

void TXiSalle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument, true, goes with fields where 0 is allowed: a room may have no contact
    // details and no site.
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
    DeclarerReferencement({u"NumeroSite"_s}, &FSites, true);
}

bool TXiSalle::EstModifiable(uint32_t ANumero) const {
    return TXiSalle_Base::EstModifiable(ANumero) && ANumero != FSalleVide;
}

bool TXiSalle::EstSupprimable(uint32_t ANumero) const {
    return TXiSalle_Base::EstSupprimable(ANumero) && ANumero != FSalleVide;
}

void TXiSalle::ValeursParDefautDe(TypeSalle &ARecord) const {
    // Clearing comes first, since it would wipe the two values set after it.
    ViderArticle(&ARecord);
    ARecord.NombreDOccurences = 1;
    ARecord.NumeroSite = FSites.NumeroSitePrincipal();
}

uint32_t TXiSalle::NumeroSalleDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeSalle::Nom, ANom);
}

TCardinalDynArray TXiSalle::SallesAvecNumeroCoordonnees(uint32_t ACoordonnees) const {
    return NumerosDeChamp(*FIndexCoordonnees, &TypeSalle::NumeroCoordonnees, ACoordonnees);
}

TCardinalDynArray TXiSalle::SallesAvecNumeroSite(uint32_t ASite) const {
    return NumerosDeChamp(*FIndexSite, &TypeSalle::NumeroSite, ASite);
}

bool TXiSalle::APlusieursOccurrences(uint32_t ASalle) const {
    const TypeSalle *r = Get(ASalle);
    return r && r->NombreDOccurences > 1;
}

TCardinalDynArray TXiSalle::SallesTriees() const {
    TCardinalDynArray salles = FIndexNom->Numeros();
    if (FSalleVide != 0) salles.removeOne(FSalleVide.Valeur());
    return salles;
}

TCardinalDynArray TXiSalle::SallesAPlusieursOccurrences() const {
    // Starting from SallesTriees keeps the name order, and the empty room is already gone.
    TCardinalDynArray salles = SallesTriees();
    salles.removeIf([this](uint32_t ASalle) { return !APlusieursOccurrences(ASalle); });
    return salles;
}

TypeEnsembleCardinal TXiSalle::EnsembleNumerosSallesReelles() const {
    const TCardinalDynArray numeros = TousLesNumeros();
    TypeEnsembleCardinal salles{std::span<const uint32_t>(numeros.constData(), numeros.size())};
    salles.Remove(FSalleVide.Valeur());
    return salles;
}

bool TXiSalle::ModifierEstExtraite(uint32_t ASalle, bool AValeur) {
    // With no empty room set, FSalleVide is 0, so this test then turns away only room 0.
    if (ASalle == FSalleVide) return false;
    const TypeSalle *r = Get(ASalle);
    if (!r || r->EstExtraite == AValeur) return false;
    // Get gives a read-only row, so the change is made on a copy and the whole record goes through
    // EcrireArticle.
    TypeSalle salle = *r;
    salle.EstExtraite = AValeur;
    return EcrireArticle(ASalle, &salle);
}

QString TXiSalle::GetNom(uint32_t ASalle) const { return ChampOu(Get(ASalle), &TypeSalle::Nom); }

int32_t TXiSalle::GetNombreDOccurences(uint32_t ASalle) const {
    return ChampOu(Get(ASalle), &TypeSalle::NombreDOccurences);
}

uint32_t TXiSalle::GetCapacite(uint32_t ASalle) const {
    return ChampOu(Get(ASalle), &TypeSalle::Capacite);
}

uint32_t TXiSalle::GetNumeroSite(uint32_t ASalle) const {
    return ChampOu(Get(ASalle), &TypeSalle::NumeroSite);
}

bool TXiSalle::GetEstExtraite(uint32_t ASalle) const {
    return ChampOu(Get(ASalle), &TypeSalle::EstExtraite);
}

uint32_t TXiSalle::GetNumeroCoordonnees(uint32_t ASalle) const {
    return ChampOu(Get(ASalle), &TypeSalle::NumeroCoordonnees);
}

TypeCoordonnees TXiSalle::LireCoordonneesSalle(const TypeSalle &ASalle) const {
    return LigneOuParDefaut(FCoordonnees, ASalle.NumeroCoordonnees);
}

TypeCoordonnees TXiSalle::CoordonneesSalle(uint32_t ASalle) const {
    // A missing room is looked up as contact row 0, so it ends in the same default record as a
    // missing contact row.
    const TypeSalle *r = Get(ASalle);
    return LigneOuParDefaut(FCoordonnees, r ? r->NumeroCoordonnees : 0);
}
