/*
 * Keeps the subject families and finds them by label, origin, pillar or rank, mostly by turning
 * the request into a key for one of the indexes and returning a number, 0 standing for none.
 * Predefined families are reached by origin or by a fixed label, while a few kinds are recognised
 * from patterns in the label. Two orders live side by side: the display order, computed from
 * origin and label, and the stored rank, which NormaliserOrdres fills from positions in one order
 * or the other.
 */
#include "school/cours/MetaMatiere.h"

#include "core/socle/ChaineRessource.h"
#include "core/texte/ExpressionReguliere.h"
#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_MetaMatiere, RS_CompetenceTransversale, "COMPETENCES TRANSVERSALES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LV, "LV")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LV3, "LV3")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LV4, "LV4")

namespace {
enum TypeMotifLibelle { mlLangueEtudiee, mlLangueRenforcee, mlDNL };

// A compiled expression serves one thread at a time.
bool LibelleCorrespond(const QString &ALibelle, TypeMotifLibelle AMotif) {
    // The entries must stay in the order of TypeMotifLibelle, whose values index this array. Each
    // thread builds its own copy on its first call and keeps it.
    thread_local const TExpressionReguliere motifs[] = {
        TExpressionReguliere(u"LANGUE [EÉ]TUDI[EÉ]{1,2}"_s),
        TExpressionReguliere(u"LANGUE RENFORC[EÉ]{1,2}"_s),
        TExpressionReguliere(u"DNL"_s),
    };
    return motifs[AMotif].Correspond(ALibelle);
}

int32_t ComparerAffichage(const TypeMetaMatiere &A, const TypeMetaMatiere &B) {
    const bool aNonDesignee = A.OrigineCreation == OCMM_Util_NonDesignee;
    const bool bNonDesignee = B.OrigineCreation == OCMM_Util_NonDesignee;
    // When only one of the two is the undesignated family it goes first, whatever its label;
    // otherwise the labels decide.
    if (aNonDesignee != bNonDesignee) return aNonDesignee ? -1 : 1;
    int32_t r = 0;
    ComparerTexteTri(A.Libelle, B.Libelle, r);
    return r;
}
} // namespace

TXiMetaMatiere_Base::TXiMetaMatiere_Base(TXiPilierDeCompetence &APiliers)
    : TXiClientServeur(u"TXiMetaMatiere"_s), FPiliers(APiliers) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // OrdreIndefini is the largest uint32_t, so unranked families come after the ranked ones,
    // sorted by label among themselves. NormaliserOrdres relies on this.
    FIndexOrdreLibelle = CreerIndex(false, {u"Ordre"_s, u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    // Not unique, unlike the exact label index: labels that differ only by case or accents share
    // one key here.
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
    FIndexPilier = CreerIndex(false, {u"NumeroPilierDeCompetence"_s});
    Referencements().ProposerIndex(*FIndexPilier);
}

void TXiMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPilierDeCompetence"_s}, &FPiliers, true);
}

TXiMetaMatiere::TXiMetaMatiere(TXiPilierDeCompetence &APiliers) : TXiMetaMatiere_Base(APiliers) {
    // Built from a comparison function instead of field names, because the first place goes to one
    // particular origin and not to the lowest or highest value of a field.
    FIndexAffichage = static_cast<TIndexComparaison<TypeMetaMatiere> *>(
        NoterIndex(TIndexComparaison<TypeMetaMatiere>::CreerDepuisComparaison(
            *this, TAuxDeclIndex::Unique(false),
            [](const TypeMetaMatiere &A, const TypeMetaMatiere &B, int32_t) {
                return ComparerAffichage(A, B);
            })));
}

void TXiMetaMatiere::ValeursParDefautDe(TypeMetaMatiere &ARecord) const {
    // The clearing comes first, as it would otherwise wipe the defaults set below.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCMM_Utilisateur;
    ARecord.Ordre = OrdreIndefini;
    ARecord.EstAffichee = true;
    ARecord.CouleurMeta = CouleurParDefaut;
}

bool TXiMetaMatiere::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    // Only a duplicate label can be settled by renaming. A refusal by another index, such as the
    // one on origins, returns false and leaves the record untouched.
    if (AIndexRefusant != FIndexLibelle) return false;
    auto *r = static_cast<TypeMetaMatiere *>(ARecord);
    r->Libelle = TexteDedoublonne(r->Libelle);
    return true;
}

bool TXiMetaMatiere::EstModifiable(uint32_t ANumero) const {
    const TypeMetaMatiere *r = Get(ANumero);
    return r &&
           (r->OrigineCreation == OCMM_Utilisateur || r->OrigineCreation == OCMM_Util_NonDesignee);
}

bool TXiMetaMatiere::EstSupprimable(uint32_t ANumero) const {
    // Existence is tested before the country, since the Italian case answers true without looking
    // at the row. Without application information, the general rule applies.
    if (!Existe(ANumero)) return false;
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*this);
    if (information && information->PaysDistribution() == ITALIE) return true;
    return EstModifiable(ANumero);
}

uint32_t TXiMetaMatiere::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeMetaMatiere::Libelle, ALibelle);
}

uint32_t TXiMetaMatiere::NumeroDeOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) const {
    // Any number of families can carry the user's origin, so it designates no single row.
    if (AOrigine == OCMM_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeMetaMatiere::OrigineCreation, AOrigine);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereHistoireGeographie() const {
    return NumeroDeOrigineCreation(OCMM_Pre_HistoireGeographie);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereNonDesignee() const {
    return NumeroDeOrigineCreation(OCMM_Util_NonDesignee);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereEPI() const {
    return NumeroDeOrigineCreation(OCMM_Pre_EPI);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereAP() const {
    return NumeroDeOrigineCreation(OCMM_Pre_AP);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereLV3() const {
    // The label searched is the translated one, so the family is found only if its stored label
    // matches the current translation exactly.
    return TrouverNumero(ChargerChaineRessourceTraduite(TableVuz_MetaMatiere_RS_LV3), false);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereLV4() const {
    return TrouverNumero(ChargerChaineRessourceTraduite(TableVuz_MetaMatiere_RS_LV4), false);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereDesignArtsAppliques() const {
    // An exact search on the French label, capitals and accents included; it gives 0 when no
    // family bears that very text.
    return NumeroDeLibelle(u"DESIGN ET ARTS APPLIQUÉS"_s);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereDesignArtsAppliquesLV1() const {
    return NumeroDeLibelle(u"DESIGN ET ARTS APPLIQUÉS EN LANGUE VIVANTE 1"_s);
}

uint32_t TXiMetaMatiere::NumeroMetaMatiereDNLSections() const {
    return NumeroDeLibelle(u"DNL SECTIONS EUROPEENNES OU DE LANGUES ORIENTALES"_s);
}

TCardinalDynArray TXiMetaMatiere::MetaMatieresDePilier(uint32_t APilier) const {
    return NumerosDeChamp(*FIndexPilier, &TypeMetaMatiere::NumeroPilierDeCompetence, APilier);
}

uint32_t TXiMetaMatiere::TrouverNumero(const QString &ALibelle, bool AApproche) const {
    TypeMetaMatiere cle{};
    // The label is the only field filled because both indexes compare nothing else.
    cle.Libelle = ALibelle;
    return TUtilRechercheArticle<TypeMetaMatiere>::TrouverNumeroDIndex(
        cle, *FIndexLibelle, *FIndexLibelleSansCasse, AApproche);
}

TCardinalDynArray TXiMetaMatiere::MetaMatieresDeLibelle(const QString &ALibelle,
                                                        bool AApproche) const {
    return NumerosDeChamp(AApproche ? *FIndexLibelleSansCasse : *FIndexLibelle,
                          &TypeMetaMatiere::Libelle, ALibelle, 1);
}

uint32_t TXiMetaMatiere::NumeroMetaMatierePourLibelle(const QString &ALibelle) const {
    TCardinalDynArray familles = MetaMatieresDeLibelle(ALibelle, false);
    std::sort(familles.begin(), familles.end());
    uint32_t resultat = 0;
    for (const uint32_t n : familles) {
        const TypeMetaMatiere *r = Get(n);
        if (!r) continue;
        // For a studied language, the last character of the code selects the family: a code ending
        // in 2 leads to "LV2", and a code of fewer than two characters to plain "LV".
        if (EstLangueEtudiee(n)) {
            QString lv = ChargerChaineRessourceTraduite(TableVuz_MetaMatiere_RS_LV);
            if (r->CodeBCN.size() >= 2) lv += r->CodeBCN.back();
            resultat = NumeroDeLibelle(lv);
        }
        // The "LV" family stands only when it was found and the labelled family is a user's. A
        // predefined family, or one whose "LV" label is unknown, is returned itself.
        if (resultat == 0 || r->OrigineCreation != OCMM_Utilisateur) resultat = n;
    }
    return resultat;
}

QString TXiMetaMatiere::LibelleDeMetaMatiere(uint32_t ANumero, bool AAvecNonDesignee) const {
    const TypeMetaMatiere *r = Get(ANumero);
    if (!r) return QString();
    if (AAvecNonDesignee && r->OrigineCreation == OCMM_Util_NonDesignee)
        return ChargerChaineRessourceTraduite(TableVuz_MetaMatiere_RS_CompetenceTransversale);
    return r->Libelle;
}

QString TXiMetaMatiere::LibelleTronque(uint32_t ANumero, bool AAvecNonDesignee,
                                       int32_t AMaximum) const {
    const QString libelle = LibelleDeMetaMatiere(ANumero, AAvecNonDesignee).trimmed();
    // The first trim keeps outer blanks from counting towards the maximum, and the second removes
    // a blank left at the cut: "ARTS PLASTIQUES" limited to 5 gives "ARTS ", then "ARTS".
    if (AMaximum > 0 && libelle.size() > AMaximum) return libelle.left(AMaximum).trimmed();
    return libelle;
}

QString TXiMetaMatiere::GetLibelleLong(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMetaMatiere::LibelleLong);
}

TypeOrigineCreationMetaMatiere TXiMetaMatiere::OrigineCreation(uint32_t ANumero) const {
    // A missing family reads as a user's one, so this answer alone does not prove that the row
    // exists.
    return ChampOu(Get(ANumero), &TypeMetaMatiere::OrigineCreation, OCMM_Utilisateur);
}

bool TXiMetaMatiere::EstLVE(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMetaMatiere::EstLVE);
}

QString TXiMetaMatiere::CodeBCNDeMetaMatiere(uint32_t ANumero, bool AChercherHomonymes) const {
    const TypeMetaMatiere *r = Get(ANumero);
    if (!r) return QString();
    if (!r->CodeBCN.isEmpty() || !AChercherHomonymes) return r->CodeBCN;
    TCardinalDynArray homonymes = MetaMatieresDeLibelle(r->Libelle, true);
    // Sorting by number makes the choice independent of the index order when several homonyms have
    // a code. The list also holds the family itself, which the loop skips.
    std::sort(homonymes.begin(), homonymes.end());
    for (const uint32_t n : homonymes)
        if (n != ANumero)
            if (const QString code = Get(n)->CodeBCN; !code.isEmpty()) return code;
    return QString();
}

bool TXiMetaMatiere::EstLangueEtudiee(uint32_t ANumero) const {
    const TypeMetaMatiere *r = Get(ANumero);
    return r && LibelleCorrespond(r->Libelle, mlLangueEtudiee);
}

bool TXiMetaMatiere::EstLangueRenforcee(uint32_t ANumero) const {
    const TypeMetaMatiere *r = Get(ANumero);
    return r && LibelleCorrespond(r->Libelle, mlLangueRenforcee);
}

bool TXiMetaMatiere::EstDNL(uint32_t ANumero) const {
    const TypeMetaMatiere *r = Get(ANumero);
    return r && LibelleCorrespond(r->Libelle, mlDNL);
}

bool TXiMetaMatiere::EstHistoireDesArts(uint32_t ANumero) const {
    const TypeMetaMatiere *r = Get(ANumero);
    // The label counts as well as the origin, so a family created by a user under the predefined
    // label is recognised too.
    return r && (r->OrigineCreation == OCMM_Pre_HistoireDesArts ||
                 r->Libelle == LibelleOrigineCreationMetaMatiere(OCMM_Pre_HistoireDesArts));
}

TCardinalDynArray TXiMetaMatiere::MetaMatieresLVE() const {
    TCardinalDynArray r;
    // Walking the display index, instead of all the numbers, is what puts the result in display
    // order.
    for (const uint32_t n : FIndexAffichage->Numeros())
        if (EstLVE(n)) r.append(n);
    return r;
}

void TXiMetaMatiere::SetOrdre(uint32_t ANumero, uint32_t AOrdre) {
    const TypeMetaMatiere *r = Get(ANumero);
    if (!r) return;
    // The change is made on a copy and handed to Modifier, which needs the new row beside the
    // stored one to move it within the rank index.
    TypeMetaMatiere nouveau = *r;
    nouveau.Ordre = AOrdre;
    Modifier(ANumero, nouveau);
}

bool TXiMetaMatiere::TousOrdresIndefinis() const {
    // One rank other than 0 and OrdreIndefini is enough to answer false; an empty table answers
    // true.
    for (const uint32_t n : TousLesNumeros())
        if (const uint32_t o = Get(n)->Ordre; o != 0 && o != OrdreIndefini) return false;
    return true;
}

void TXiMetaMatiere::NormaliserOrdres(bool AForcer) {
    // The positions are read before any rank moves a row in the index.
    if (!AForcer && !TousOrdresIndefinis()) {
        // With ranks 1 and 2 taken and two families unranked, the latter stand at indices 2 and 3
        // and receive ranks 3 and 4. Families already ranked, and those at 0, keep their value.
        const TCardinalDynArray ordre = FIndexOrdreLibelle->Numeros();
        for (qsizetype i = 0; i < ordre.size(); ++i)
            if (Get(ordre[i])->Ordre == OrdreIndefini) SetOrdre(ordre[i], uint32_t(i + 1));
        return;
    }
    // Reached when forced or when nothing is ranked yet: existing ranks are overwritten, the
    // undesignated family gets 1 if present, and the others follow by label.
    const TCardinalDynArray ordre = FIndexAffichage->Numeros();
    for (qsizetype i = 0; i < ordre.size(); ++i) SetOrdre(ordre[i], uint32_t(i + 1));
}
