/*
 * Keeps the teaching groups as rows of an indexed table and answers lookups by name, origin,
 * contract, level and GEP group. The base class builds the indexes and declares the references to
 * the other tables; the derived class reads through them, a number of 0 standing for no group. The
 * empty group's number, held in FGroupeVide, is shared state: the lists and the count leave it
 * out, and the edit checks refuse it. Bulk extraction goes through SetEstExtrait, so its result
 * tells whether a row was really written. The last methods derive names that are still free.
 */
#include "school/classes/Groupe.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiGroupe_Base::TXiGroupe_Base(const TPtr<TParametresNotation> &ANotation, TXiContrat &AContrats,
                               TXiGroupeGEP &AGroupesGEP, TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiGroupe"_s), FNotation(ANotation), FContrats(AContrats),
      FGroupesGEP(AGroupesGEP), FNiveaux(ANiveaux) {
    FIndexNomTav = CreerIndex(true, {u"NomTav"_s});
    FIndexNomDorvane = CreerIndex(true, {u"NomDorvane"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexExtraitNomTav = CreerIndex(false, {u"!EstExtrait"_s, u"NomTav"_s});
    FIndexVisibleExtraitNomDorvane =
        CreerIndex(false, {u"!Visible"_s, u"!EstExtrait"_s, u"NomDorvane"_s});
    FIndexGroupeGEP = CreerIndex(false, {u"NumeroGroupeGEP"_s});
    FIndexContrat = CreerIndex(false, {u"NumeroContrat"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    // Each of these three indexes starts with a number that DeclarerReferencements declares as a
    // reference, so it leads from a referenced row to its groups.
    Referencements().ProposerIndex(*FIndexGroupeGEP);
    Referencements().ProposerIndex(*FIndexContrat);
    Referencements().ProposerIndex(*FIndexNiveau);
}

void TXiGroupe_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroContrat"_s}, &FContrats, true);
    DeclarerReferencement({u"NumeroGroupeGEP"_s}, &FGroupesGEP, true);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
}

bool TXiGroupe::EstModifiable(uint32_t ANumero) const {
    // FGroupeVide is 0 while there is no empty group, so number 0 is refused here as well.
    return TXiGroupe_Base::EstModifiable(ANumero) && ANumero != FGroupeVide;
}

bool TXiGroupe::EstSupprimable(uint32_t ANumero) const {
    return TXiGroupe_Base::EstSupprimable(ANumero) && ANumero != FGroupeVide;
}

void TXiGroupe::ValeursParDefautDe(TypeGroupe &ARecord) const {
    // Clearing has to come first, as it would wipe any field set before it. FNotation may be
    // unset, and the row then starts with Aucun.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCGr_Utilisateur;
    ARecord.NumeroContrat = FContrats.NumeroContratInitial();
    ARecord.GenreNotation =
        FNotation ? FNotation->GetNotationParDefaut() : TypeGenreNotation::Aucun;
    ARecord.Visible = true;
}

uint32_t TXiGroupe::GroupeDeNomTav(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNomTav, &TypeGroupe::NomTav, ANom);
}

uint32_t TXiGroupe::GroupeDeNomDorvane(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNomDorvane, &TypeGroupe::NomDorvane, ANom);
}

uint32_t TXiGroupe::GroupeDOrigine(TypeOrigineCreationGroupe AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TCardinalDynArray TXiGroupe::GroupesDuContrat(uint32_t AContrat) const {
    return NumerosDeChamp(*FIndexContrat, &TypeGroupe::NumeroContrat, AContrat);
}

TCardinalDynArray TXiGroupe::GroupesDuGroupeGEP(uint32_t AGroupeGEP) const {
    return NumerosDeChamp(*FIndexGroupeGEP, &TypeGroupe::NumeroGroupeGEP, AGroupeGEP);
}

TCardinalDynArray TXiGroupe::GroupesDuNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeGroupe::NumeroNiveau, ANiveau);
}

uint32_t TXiGroupe::GroupeDuGroupeGEP(uint32_t AGroupeGEP) const {
    // This index is not unique: several groups may match and a single number comes back.
    // GroupesDuGroupeGEP gives them all.
    return NumeroDeChamp(*FIndexGroupeGEP, &TypeGroupe::NumeroGroupeGEP, AGroupeGEP);
}

QString TXiGroupe::GetNom(uint32_t AGroupe, bool AEnTav) const {
    return ChampOu(Get(AGroupe), AEnTav ? &TypeGroupe::NomTav : &TypeGroupe::NomDorvane);
}

uint32_t TXiGroupe::GetNumeroNiveau(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::NumeroNiveau);
}

uint32_t TXiGroupe::GetNumeroGroupeGEP(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::NumeroGroupeGEP);
}

TypeGenreNotation TXiGroupe::GetGenreNotation(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::GenreNotation);
}

bool TXiGroupe::GetMAJAutoDepuisTav(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::MAJAutoDepuisTav);
}

TColor TXiGroupe::GetCouleur(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::Couleur, CouleurParDefaut);
}

TColor TXiGroupe::CouleurCommuneDesGroupes(std::span<const uint32_t> AGroupes,
                                           bool &ADifferent) const {
    // Set before the early return, so that an empty list does not leave the caller's old value in
    // place.
    ADifferent = false;
    if (AGroupes.empty()) return CouleurParDefaut;
    // A missing group counts with CouleurParDefaut, so it can make the list differ like any other
    // colour.
    const TColor premiere = GetCouleur(AGroupes[0]);
    for (const uint32_t g : AGroupes.subspan(1))
        if (GetCouleur(g) != premiere) {
            ADifferent = true;
            return CouleurParDefaut;
        }
    return premiere;
}

QString TXiGroupe::ChaineEffectif(uint32_t AGroupe) const {
    const TypeGroupe *r = Get(AGroupe);
    if (!r) return QString();
    return r->Effectif == 0 ? u"-"_s : QString::number(r->Effectif);
}

bool TXiGroupe::EstVisible(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::Visible);
}

bool TXiGroupe::EstExtrait(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::EstExtrait);
}

bool TXiGroupe::EstCreeParRepartition(uint32_t AGroupe) const {
    return ChampOu(Get(AGroupe), &TypeGroupe::CreeParRepartition);
}

bool TXiGroupe::NiveauUtilise(uint32_t ANiveau) const {
    return NumeroDeChamp(*FIndexNiveau, &TypeGroupe::NumeroNiveau, ANiveau) != 0;
}

TCardinalDynArray TXiGroupe::GroupesExtraits() const {
    TypeGroupe cle{};
    cle.Visible = true;
    cle.EstExtrait = true;
    // The 2 limits the comparison to the first two index fields, the ones filled in above;
    // NomDorvane is left open and gives the order.
    TCardinalDynArray r = FIndexVisibleExtraitNomDorvane->NumerosDeCle(&cle, 2);
    r.removeAll(uint32_t(FGroupeVide));
    return r;
}

TCardinalDynArray TXiGroupe::TousLesGroupes() const {
    TCardinalDynArray r = TousLesNumeros();
    std::sort(r.begin(), r.end());
    r.removeAll(uint32_t(FGroupeVide));
    return r;
}

TCardinalDynArray TXiGroupe::ListeGroupesReels() const {
    TCardinalDynArray r = FIndexNomTav->Numeros();
    r.removeAll(uint32_t(FGroupeVide));
    return r;
}

TCardinalDynArray TXiGroupe::TousLesGroupesParNomDorvane() const {
    TCardinalDynArray r = FIndexNomDorvane->Numeros();
    r.removeAll(uint32_t(FGroupeVide));
    return r;
}

// The empty group is a row like the others: 12 rows with it count as 11 groups, 12 rows without it
// as 12.
int32_t TXiGroupe::NombreGroupes() const { return NombreArticles() - (FGroupeVide != 0 ? 1 : 0); }

bool TXiGroupe::SetEstExtrait(uint32_t AGroupe, bool AValeur) {
    TypeGroupe r;
    // An unchanged value is turned away before the write, which is what lets the bulk methods
    // report true for real changes only.
    if (AGroupe == FGroupeVide || !Lire(AGroupe, r) || r.EstExtrait == AValeur) return false;
    r.EstExtrait = AValeur;
    return EcrireArticle(AGroupe, &r);
}

bool TXiGroupe::ExtraireGroupes(std::span<const uint32_t> AGroupes, bool AValeur) {
    // Clearing must precede the loop, or it would undo the groups just set. A visible group that
    // was already extracted and is listed again is written twice, so the result is then true
    // although its flag ends as it began.
    bool ecrit = AValeur && ExtraireTousLesGroupes(false);
    for (const uint32_t g : AGroupes)
        if (SetEstExtrait(g, AValeur)) ecrit = true;
    return ecrit;
}

bool TXiGroupe::ExtraireTousLesGroupes(bool AValeur) {
    bool ecrit = false;
    // The numbers are read before any write moves a row in the index.
    TypeGroupe cle{};
    cle.Visible = true;
    // Looks up the rows that hold the opposite value, so groups already in the wanted state are
    // not visited.
    cle.EstExtrait = !AValeur;
    for (const uint32_t g : FIndexVisibleExtraitNomDorvane->NumerosDeCle(&cle, 2))
        if (SetEstExtrait(g, AValeur)) ecrit = true;
    return ecrit;
}

QString TXiGroupe::NomTavLibre(const QString &ANom, uint32_t AExclu) const {
    QString candidat = ANom;
    // AExclu is the group being named, whose own name does not count as taken. If "ABC" belongs to
    // group 5 and "_ABC" to group 7, the result is "__ABC", but "_ABC" when AExclu is 7.
    for (uint32_t g = GroupeDeNomTav(candidat); g != 0 && g != AExclu; g = GroupeDeNomTav(candidat))
        candidat.prepend(u'_');
    return candidat;
}

bool TXiGroupe::NomDorvanePris(const QString &ANom, uint32_t AExclu) const {
    const uint32_t g = GroupeDeNomDorvane(ANom);
    return g != 0 && g != AExclu;
}

QString TXiGroupe::NomDorvaneLibre(const QString &ANom, uint32_t AExclu) const {
    static constexpr int Longueur = 20;
    QString candidat;
    // Tries the plain name first, then the name led by 1 to 9, each padded with "_"; the whole
    // series is repeated with "-" only if that fails.
    for (const QChar separateur : {u'_', u'-'}) {
        const QString bout(Longueur, separateur);
        for (int s = 0; s <= 9; ++s) {
            const QString suffixe = s == 0 ? QString() : QString::number(s);
            // Despite its name, suffixe goes in front, and the name is cut to make room: with one
            // digit, 19 characters of it remain.
            candidat = suffixe + ANom.left(Longueur - suffixe.size());
            // Each pass puts a separator in front and keeps at most 19 of the old characters, so
            // "ABC" becomes "_ABC", while a name of 20 loses its last one. Once the candidate is
            // 20 separators a further pass would yield the same string, and the comparison with
            // bout keeps the loop from running forever.
            while (NomDorvanePris(candidat, AExclu) && candidat != bout)
                candidat = separateur + candidat.left(Longueur - 1);
            if (!NomDorvanePris(candidat, AExclu)) return candidat;
        }
    }
    return candidat;
}
