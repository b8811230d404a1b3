/*
 * Indexes the competences of each element and answers lookups by place, identifier and label. The
 * base class builds the indexes and declares the link to the element table; the derived class
 * queries them, either with a blank record holding the key or by matching the leading field alone.
 * Level and referential are not held in a competence: they are asked of the element table through
 * the element number. New records are prepared here without being inserted.
 */
#include "school/notation/Competence.h"

#include "core/crypto/FabriqueGuid.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
const QString Prefixe2013IL = u"2013_IL"_s;
} // namespace

TXiCompetence_Base::TXiCompetence_Base(TXiElementPilierDeCompetence &AElements)
    : TXiClientServeur(u"TXiCompetence"_s), FElements(AElements) {
    // Labels differing by case only are two labels; the "^" key still finds either.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    const QString element = u"NumeroElementPilierDeCompetence"_s;
    // Being unique, this index bars two competences of an element from sharing an Ordre; its
    // sorting also gives CompetencesDElement and OrdreMaxDElement their order.
    FIndexElementOrdre = CreerIndex(true, {element, u"Ordre"_s});
    FIndexIdCompetence = CreerIndex(true, {u"IdCompetence"_s});
    FIndexOrigine = CreerIndex(false, {u"OrigineCreation"_s});
    FIndexElementLibelle = CreerIndex(false, {element, u"Libelle"_s});
    FIndexElementLibelleSansCasse = CreerIndex(false, {element, u"Libelle^"_s});
}

void TXiCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroElementPilierDeCompetence"_s}, &FElements, false);
}

bool TXiCompetence::EstModifiable(uint32_t ANumero) const {
    // A number without a row gives a null record, so it counts as not modifiable.
    const TypeCompetence *c = Get(ANumero);
    return c && c->LibelleLong.isEmpty();
}

void TXiCompetence::ValeursParDefautDe(TypeCompetence &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.LibelleLong.clear();
    ARecord.OrigineCreation = OCCOM_Utilisateur;
}

uint32_t TXiCompetence::CompetenceDElementEtOrdre(uint32_t ANumeroElement, int32_t AOrdre) const {
    TypeCompetence cle{};
    cle.NumeroElementPilierDeCompetence = ANumeroElement;
    cle.Ordre = AOrdre;
    return FIndexElementOrdre->NumeroDeCle(&cle);
}

uint32_t TXiCompetence::CompetenceDIdCompetence(const QString &AIdCompetence) const {
    return NumeroDeChamp(*FIndexIdCompetence, &TypeCompetence::IdCompetence, AIdCompetence);
}

TCardinalDynArray TXiCompetence::CompetencesDElement(uint32_t ANumeroElement) const {
    // The final 1 limits the match to the first index field, the element; the second field, Ordre,
    // then only sorts the result.
    return NumerosDeChamp(*FIndexElementOrdre, &TypeCompetence::NumeroElementPilierDeCompetence,
                          ANumeroElement, 1);
}

TCardinalDynArray TXiCompetence::CompetencesDElementParLibelle(uint32_t ANumeroElement) const {
    return NumerosDeChamp(*FIndexElementLibelleSansCasse,
                          &TypeCompetence::NumeroElementPilierDeCompetence, ANumeroElement, 1);
}

TCardinalDynArray TXiCompetence::CompetencesDElementEtLibelle(uint32_t ANumeroElement,
                                                              const QString &ALibelle,
                                                              bool ASansCasseNiAccents) const {
    TypeCompetence cle{};
    cle.NumeroElementPilierDeCompetence = ANumeroElement;
    cle.Libelle = ALibelle;
    return (ASansCasseNiAccents ? FIndexElementLibelleSansCasse : FIndexElementLibelle)
        ->NumerosDeCle(&cle);
}

TypeEnsembleCardinal
TXiCompetence::CompetencesDElementDeLibelleExact(uint32_t ANumeroElement,
                                                 const QString &ALibelle) const {
    TypeEnsembleCardinal r;
    // Walks the whole element and compares the strings directly, without the label indexes, so
    // case and accents both count. Get needs no null test because the numbers have just come from
    // the index.
    for (const uint32_t n : CompetencesDElement(ANumeroElement))
        if (Get(n)->Libelle == ALibelle) r.Add(n);
    return r;
}

uint32_t TXiCompetence::CompetenceBODElementEtLibelle(uint32_t ANumeroElement,
                                                      const QString &ALibelle) const {
    // Several competences of an element may carry the same label, since the label index is not
    // unique; the loop passes over those of another origin, and 0 means that no OCCOM_BO one
    // matched.
    for (const uint32_t n : CompetencesDElementEtLibelle(ANumeroElement, ALibelle, false))
        if (Get(n)->OrigineCreation == OCCOM_BO) return n;
    return 0;
}

uint32_t TXiCompetence::CompetenceDElementEtLibelleApprochee(uint32_t ANumeroElement,
                                                             const QString &ALibelle,
                                                             bool &AUnique) const {
    // Stays false when an exact label is found, even a single one: it describes only the
    // approximate search. With "Lire" alone stored, "lire" returns it with AUnique true; with
    // "Lire" and "LIRE" stored, "lire" returns the first of the two with AUnique false.
    AUnique = false;
    const TCardinalDynArray exactes = CompetencesDElementEtLibelle(ANumeroElement, ALibelle, false);
    if (!exactes.isEmpty()) return exactes.first();
    const TCardinalDynArray proches = CompetencesDElementEtLibelle(ANumeroElement, ALibelle, true);
    if (proches.isEmpty()) return 0;
    AUnique = proches.size() == 1;
    return proches.first();
}

int32_t TXiCompetence::OrdreMaxDElement(uint32_t ANumeroElement) const {
    const TCardinalDynArray n = CompetencesDElement(ANumeroElement);
    // The list is sorted by Ordre, so its last item holds the maximum and no scan is needed.
    return n.isEmpty() ? 0 : GetOrdre(n.last());
}

void TXiCompetence::InitialiserCompetence(TypeCompetence &ACompetence,
                                          uint32_t ANumeroElement) const {
    ValeursParDefautDe(ACompetence);
    ACompetence.NumeroElementPilierDeCompetence = ANumeroElement;
    // With orders 1, 2 and 5 the new one gets 6: gaps are not filled, and an empty element starts
    // at 1. Nothing is reserved, so a second record prepared before the first is inserted gets the
    // same Ordre, which the unique index does not allow. IdCompetence is left for the caller to
    // set, for instance with NouvelIdCompetence.
    ACompetence.Ordre = OrdreMaxDElement(ANumeroElement) + 1;
}

void TXiCompetence::NouvelIdCompetence(QString &ATexte) { ATexte = TKvFactoryGUID::CreateGUID(); }

uint32_t TXiCompetence::GetNumeroElementPilier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCompetence::NumeroElementPilierDeCompetence);
}

int32_t TXiCompetence::GetOrdre(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCompetence::Ordre);
}

QString TXiCompetence::GetIdCompetence(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCompetence::IdCompetence);
}

TypeReferentiel TXiCompetence::ReferentielDeCompetence(uint32_t ANumero) const {
    // A missing competence yields element 0, and the element table decides what that returns.
    return FElements.ReferentielDElement(GetNumeroElementPilier(ANumero));
}

TypeReferentielEtendu TXiCompetence::ReferentielEtenduDeCompetence(uint32_t ANumero) const {
    return FElements.ReferentielEtenduDElement(GetNumeroElementPilier(ANumero));
}

uint32_t TXiCompetence::PalierDeCompetence(uint32_t ANumero) const {
    return FElements.PalierDElement(GetNumeroElementPilier(ANumero));
}

TCardinalDynArray TXiCompetence::CompetencesDesElements(const TCardinalDynArray &AElements) const {
    TCardinalDynArray r;
    // An element listed twice contributes its competences twice, and one without competences adds
    // nothing.
    for (const uint32_t element : AElements) r.append(CompetencesDElement(element));
    return r;
}

TCardinalDynArray TXiCompetence::CompetencesDePilierEtPalier(uint32_t ANumeroPilier,
                                                             uint32_t ANumeroPalier) const {
    return CompetencesDesElements(FElements.ElementsDePilierEtPalier(ANumeroPilier, ANumeroPalier));
}

TCardinalDynArray
TXiCompetence::CompetencesDeReferentielEtPalier(const TypeReferentiel &AReferentiel,
                                                uint32_t ANumeroPalier) const {
    return CompetencesDesElements(FElements.ElementsDeReferentielEtPalier(
        AReferentiel.Genre, AReferentiel.Numero, ANumeroPalier));
}

bool TXiCompetence::EstCompetence2013IL(uint32_t ANumero) const {
    return GetIdCompetence(ANumero).startsWith(Prefixe2013IL);
}

int32_t TXiCompetence::NumeroDIdCompetence2013IL(uint32_t ANumero) const {
    bool ok = false;
    // Drops the first seven characters without checking that they are the prefix, so the result
    // has meaning only when EstCompetence2013IL holds. "2013_IL12" gives 12; "2013_ILx" fails to
    // convert and gives 0, as does a missing competence.
    const int32_t n = GetIdCompetence(ANumero).mid(Prefixe2013IL.size()).toInt(&ok);
    return ok ? n : 0;
}
