/*
 * Finds competence pillars by rank, origin, code, genre or label, through indexes created in the
 * base constructor, and answers questions about a single pillar from its row. One test of the
 * origin decides both which rows enter the origin key and which searches in it are worth making.
 * The lists of user pillars are filtered from the rank index, since that key leaves those rows
 * out.
 */
#include "school/cours/PilierDeCompetence.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// The origins the origin key holds, once each: every predefined one but OCPIL_ANCIEN.
bool EstOrigineUnique(TypeOrigineCreationPilier AOrigine) {
    // The comparison is on ordinals: an origin placed after OCPIL_USIN stays out of the key until
    // this bound moves.
    return AOrigine != OCPIL_Utilisateur && AOrigine != OCPIL_ANCIEN && AOrigine <= OCPIL_USIN;
}
} // namespace

TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base()
    : TXiClientServeur(u"TXiPilierDeCompetence"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
    FIndexCodeLibelle = CreerIndex(false, {u"Code"_s, u"Libelle"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexOrdre = CreerIndex(true, {u"Ordre"_s});
    // The mode is chosen row by row. Many rows can share OCPIL_Utilisateur or OCPIL_ANCIEN, and
    // under a plain unique index the second one would collide with the first.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypePilierDeCompetence>([](const TypePilierDeCompetence &A) {
            return EstOrigineUnique(A.OrigineCreation) ? TypeModeIndexation::modeUnique
                                                       : TypeModeIndexation::modeNonIndexe;
        }),
        {u"OrigineCreation"_s});
    FIndexCodeSansCasse = CreerIndex(false, {u"Code^"_s});
    // Ordre comes second so that the pillars of one genre follow each other by rank, which
    // PiliersDeGenre relies on.
    FIndexGenreOrdre = CreerIndex(false, {u"Genre"_s, u"Ordre"_s});
}

void TXiPilierDeCompetence::ValeursParDefautDe(TypePilierDeCompetence &ARecord) const {
    ViderArticle(&ARecord);
    // A new row counts as the user's, so it stays out of the origin key and can be added beside
    // others like it.
    ARecord.OrigineCreation = OCPIL_Utilisateur;
}

uint32_t TXiPilierDeCompetence::NumeroDeOrdre(int32_t AOrdre) const {
    return NumeroDeChamp(*FIndexOrdre, &TypePilierDeCompetence::Ordre, AOrdre);
}

uint32_t TXiPilierDeCompetence::NumeroDeOrigineCreation(TypeOrigineCreationPilier AOrigine) const {
    // Rows of these origins may well exist; 0 means that the origin does not designate a single
    // one.
    if (!EstOrigineUnique(AOrigine)) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypePilierDeCompetence::OrigineCreation, AOrigine);
}

uint32_t TXiPilierDeCompetence::TrouverNumero(const QString &ACode, bool AApproche) const {
    // Only the code is filled in, the one field both indexes compare.
    TypePilierDeCompetence cle{};
    cle.Code = ACode;
    return TUtilRechercheArticle<TypePilierDeCompetence>::TrouverNumeroDIndex(
        cle, *FIndexCode, *FIndexCodeSansCasse, AApproche);
}

int32_t TXiPilierDeCompetence::GetOrdre(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePilierDeCompetence::Ordre);
}

TypeGenrePilierDeCompetence TXiPilierDeCompetence::GetGenre(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePilierDeCompetence::Genre);
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineCreation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePilierDeCompetence::OrigineCreation);
}

QString TXiPilierDeCompetence::CodeDomaineSocle(uint32_t ANumero) const {
    const TypePilierDeCompetence *r = Get(ANumero);
    return r ? CodeDomaineDeOrigineCreationPilier(r->OrigineCreation) : QString();
}

bool TXiPilierDeCompetence::EstPilierINFCOM(uint32_t ANumero) const {
    // Without the test on 0, number 0 would pass for this pillar in a table that has none, as the
    // search then answers 0 too.
    return ANumero != 0 && ANumero == NumeroPilierINFCOM();
}

TypeListeCardinal TXiPilierDeCompetence::PiliersDeGenre(TypeGenrePilierDeCompetence AGenre) const {
    const TCardinalDynArray n =
        NumerosDeChamp(*FIndexGenreOrdre, &TypePilierDeCompetence::Genre, AGenre, 1);
    return TypeListeCardinal(std::span<const uint32_t>(n.constData(), size_t(n.size())));
}

bool TXiPilierDeCompetence::EstPilierLVE(uint32_t ANumero) const {
    const TypePilierDeCompetence *r = Get(ANumero);
    return r && r->Genre == TGPC_LVE;
}

bool TXiPilierDeCompetence::EstPilierUtilisateur(uint32_t ANumero, bool AExclureAnciens) const {
    const TypePilierDeCompetence *r = Get(ANumero);
    return r && (r->OrigineCreation == OCPIL_Utilisateur ||
                 (r->OrigineCreation == OCPIL_ANCIEN && !AExclureAnciens));
}

TypeListeCardinal TXiPilierDeCompetence::PiliersUtilisateur(bool AExclureAnciens) const {
    TCardinalDynArray n;
    // Walking the rank index gives the result its order; the whole table is read on each call.
    for (const uint32_t p : FIndexOrdre->Numeros())
        if (EstPilierUtilisateur(p, AExclureAnciens)) n.append(p);
    return TypeListeCardinal(std::span<const uint32_t>(n.constData(), size_t(n.size())));
}

TCardinalDynArray TXiPilierDeCompetence::NumerosParOrdre() const { return FIndexOrdre->Numeros(); }

int32_t TXiPilierDeCompetence::OrdreMaximal() const {
    // Ranks in the index count from 1, so its size designates the last entry. Pillars of Ordre 2,
    // 5 and 9 give a size of 3, and the third entry answers 9.
    return GetOrdre(FIndexOrdre->NumeroDeRang(FIndexOrdre->Nombre()));
}

TCardinalDynArray TXiPilierDeCompetence::PiliersDeLibelle(const QString &ALibelle) const {
    return NumerosDeChamp(*FIndexLibelle, &TypePilierDeCompetence::Libelle, ALibelle);
}
