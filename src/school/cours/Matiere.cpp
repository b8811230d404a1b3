/*
 * Keeps the table of subjects: the indexes it is searched by, its references to disciplines,
 * meta-subjects and EPI themes, and the flag that marks extracted subjects. The getters read one
 * row and give a default when it is missing, while the list queries go through an index on the
 * column asked for. The row FMatiereVide stands for is shielded from change and deletion and is
 * left out of the general listings. The index on origin leaves out the user's subjects, so
 * membership in it also separates predefined subjects from ordinary ones.
 */
#include "school/cours/Matiere.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMatiere_Base::TXiMatiere_Base(const TPtr<TParametresPrevisionnel> &APrevisionnel,
                                 TXiDiscipline &ADisciplines, TXiMetaMatiere &AMetaMatieres,
                                 TXiThematiqueEPI &AThematiques)
    : TXiClientServeur(u"TXiMatiere"_s), FPrevisionnel(APrevisionnel), FDisciplines(ADisciplines),
      FMetaMatieres(AMetaMatieres), FThematiques(AThematiques) {
    // The pair is unique, not the label: two subjects may share a label if their codes differ, so
    // a search by label alone can match several rows.
    FIndexLibelleCode = CreerIndex(true, {u"Libelle"_s, u"Code"_s});
    FIndexCode = CreerIndex(false, {u"Code"_s});
    FIndexCouleur = CreerIndex(false, {u"CouleurMatiere"_s});
    FIndexExtraite = CreerIndex(false, {u"!EstExtraite"_s});
    FIndexMetaMatiere = CreerIndex(false, {u"NumeroMetaMatiere"_s});
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeMatiere>(&ModeIndexOrigine),
                                       {u"OrigineCreation"_s});
    FIndexLibelleCodeSansCasse = CreerIndex(false, {u"Libelle^"_s, u"Code^"_s});
    FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"_s});
    FIndexThematique = CreerIndex(false, {u"NumeroThematiqueEPI"_s});
    // These three indexes cover the very columns that DeclarerReferencements declares as
    // references.
    Referencements().ProposerIndex(*FIndexDiscipline);
    Referencements().ProposerIndex(*FIndexMetaMatiere);
    Referencements().ProposerIndex(*FIndexThematique);
}

void TXiMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, true);
    DeclarerReferencement({u"NumeroThematiqueEPI"_s}, &FThematiques, true);
}

// Subjects of either user origin stay out of the index, so that many rows can share such an
// origin. Any other origin may occur on one row at most.
TypeModeIndexation TXiMatiere_Base::ModeIndexOrigine(const TypeMatiere &ARecord) {
    return ARecord.OrigineCreation == OCMa_Utilisateur ||
                   ARecord.OrigineCreation == OCMa_Util_Primaire
               ? TypeModeIndexation::modeNonIndexe
               : TypeModeIndexation::modeUnique;
}

TXiMatiere::TXiMatiere(const TPtr<TParametresPrevisionnel> &APrevisionnel,
                       TXiDiscipline &ADisciplines, TXiMetaMatiere &AMetaMatieres,
                       TXiThematiqueEPI &AThematiques)
    : TXiMatiere_Base(APrevisionnel, ADisciplines, AMetaMatieres, AThematiques),
      FMatiereVide(*this) {}

void TXiMatiere::ValeursParDefautDe(TypeMatiere &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCMa_Utilisateur;
    ARecord.CouleurMatiere = CouleurParDefaut;
    // Read from the forecast settings at each call, not fixed at construction, so FPrevisionnel
    // must be set by then.
    ARecord.EffectifParGroupe = FPrevisionnel->GetNombreElevesParGroupeParDefaut();
}

// Compares numbers only and does not look the row up, so the answer says nothing about whether the
// row exists.
bool TXiMatiere::EstModifiable(uint32_t ANumero) const { return ANumero != FMatiereVide; }

bool TXiMatiere::EstSupprimable(uint32_t ANumero) const { return ANumero != FMatiereVide; }

// Handles a clash on the (label, code) pair alone, by altering the label and keeping the code. A
// clash on another index, such as a second row with the same predefined origin, returns false and
// leaves the record as it was. ARecord must point to a TypeMatiere.
bool TXiMatiere::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    if (AIndexRefusant != FIndexLibelleCode) return false;
    auto *r = static_cast<TypeMatiere *>(ARecord);
    r->Libelle = TexteDedoublonne(r->Libelle);
    return true;
}

QString TXiMatiere::GetCode(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::Code);
}

QString TXiMatiere::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::Libelle);
}

// Code "MA" and label "Maths" give "MA - Maths". An empty code gives the bare label, without a
// leading separator.
QString TXiMatiere::LibelleAvecCode(uint32_t ANumero, bool AAvecCode) const {
    const TypeMatiere *r = Get(ANumero);
    if (!r) return QString();
    return AAvecCode && !r->Code.isEmpty() ? r->Code + u" - "_s + r->Libelle : r->Libelle;
}

TColor TXiMatiere::GetCouleur(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::CouleurMatiere, CouleurParDefaut);
}

TypeOrigineCreationMatiere TXiMatiere::OrigineCreation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::OrigineCreation, OCMa_Utilisateur);
}

// A missing subject belongs to no set here, whereas OrigineCreation reports it as the user's.
bool TXiMatiere::OrigineCreationDansEnsemble(uint32_t ANumero,
                                             const TypeOriginesCreationMatiere &AOrigines) const {
    const TypeMatiere *r = ANumero ? Get(ANumero) : nullptr;
    return r && AOrigines.Contient(r->OrigineCreation);
}

uint32_t TXiMatiere::NumeroMetaMatiere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::NumeroMetaMatiere);
}

uint32_t TXiMatiere::NumeroThematiqueEPI(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::NumeroThematiqueEPI);
}

bool TXiMatiere::EstExtraite(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::EstExtraite);
}

bool TXiMatiere::EstLVE(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMatiere::EstLVE);
}

// The flag alone is not enough: the row must also point to the AP meta-subject. The test against 0
// keeps a subject without a meta-subject from matching should NumeroMetaMatiereAP return 0.
bool TXiMatiere::EstAP(uint32_t ANumero) const {
    const TypeMatiere *r = Get(ANumero);
    return r && r->AP && r->NumeroMetaMatiere != 0 &&
           r->NumeroMetaMatiere == FMetaMatieres.NumeroMetaMatiereAP();
}

// Guards against 0 as EstAP does, but asks for a theme instead of a flag.
bool TXiMatiere::EstEPI(uint32_t ANumero) const {
    const TypeMatiere *r = Get(ANumero);
    return r && r->NumeroMetaMatiere != 0 && r->NumeroThematiqueEPI != 0 &&
           r->NumeroMetaMatiere == FMetaMatieres.NumeroMetaMatiereEPI();
}

uint32_t TXiMatiere::NumeroDeLibelleEtCode(const QString &ALibelle, const QString &ACode) const {
    // Only the two key columns need filling in, since the index compares no others.
    TypeMatiere cle{};
    cle.Libelle = ALibelle;
    cle.Code = ACode;
    return FIndexLibelleCode->NumeroDeCle(&cle);
}

uint32_t TXiMatiere::TrouverNumero(const QString &ALibelle, const QString &ACode,
                                   bool AApproche) const {
    TypeMatiere cle{};
    cle.Libelle = ALibelle;
    cle.Code = ACode;
    return TUtilRechercheArticle<TypeMatiere>::TrouverNumeroDIndex(
        cle, *FIndexLibelleCode, *FIndexLibelleCodeSansCasse, AApproche);
}

uint32_t TXiMatiere::NumeroDeLibelle(const QString &ALibelle) const {
    // An empty label is turned away here, whereas MatieresDeLibelle searches for it like any
    // other.
    if (ALibelle.isEmpty()) return 0;
    return NumeroDeChamp(*FIndexLibelleCode, &TypeMatiere::Libelle, ALibelle, 1);
}

TCardinalDynArray TXiMatiere::MatieresDeLibelle(const QString &ALibelle, bool AApproche) const {
    return NumerosDeChamp(AApproche ? *FIndexLibelleCodeSansCasse : *FIndexLibelleCode,
                          &TypeMatiere::Libelle, ALibelle, 1);
}

TCardinalDynArray TXiMatiere::MatieresDeCode(const QString &ACode) const {
    return NumerosDeChamp(*FIndexCode, &TypeMatiere::Code, ACode);
}

TCardinalDynArray TXiMatiere::MatieresDeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDiscipline, &TypeMatiere::NumeroDiscipline, ADiscipline);
}

TCardinalDynArray TXiMatiere::MatieresDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaMatiere, &TypeMatiere::NumeroMetaMatiere, AMetaMatiere);
}

TCardinalDynArray TXiMatiere::MatieresDeThematiqueEPI(uint32_t AThematique) const {
    return NumerosDeChamp(*FIndexThematique, &TypeMatiere::NumeroThematiqueEPI, AThematique);
}

uint32_t TXiMatiere::NumeroDeOrigineCreation(TypeOrigineCreationMatiere AOrigine) const {
    TypeMatiere cle{};
    cle.OrigineCreation = AOrigine;
    // User origins are not indexed and may belong to many rows, so they answer 0 without a search.
    // Asking ModeIndexOrigine keeps this test in step with what the index holds.
    if (ModeIndexOrigine(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexOrigine->NumeroDeCle(&cle);
}

bool TXiMatiere::EstMatiereNonDesigneeOuReservationSalle(uint32_t ANumero) const {
    return ANumero == NumeroMatiereNonDesignee() || ANumero == NumeroMatiereReservationSalle();
}

// Writes nothing and returns false when the row cannot be read or already has the value; otherwise
// the result is that of the write.
bool TXiMatiere::SetEstExtraite(uint32_t ANumero, bool AValeur) {
    TypeMatiere r;
    if (!Lire(ANumero, r) || r.EstExtraite == AValeur) return false;
    r.EstExtraite = AValeur;
    return EcrireArticle(ANumero, &r);
}

// Visits only the rows that hold the opposite value, and returns true once at least one of them
// has been written.
bool TXiMatiere::SetEstExtraiteToutes(bool AValeur) {
    bool change = false;
    // The numbers are read before any write moves a row in the index.
    for (const uint32_t n : NumerosDeChamp(*FIndexExtraite, &TypeMatiere::EstExtraite, !AValeur))
        if (n != FMatiereVide && SetEstExtraite(n, AValeur)) change = true;
    return change;
}

// With true the list replaces the current selection, so the other flags are cleared first; with
// false the listed subjects lose their flag and the rest keep theirs. If 1 and 2 are extracted and
// the list is {2, 3}, true leaves 2 and 3, false leaves 1. Passing the current selection again
// with true still reports a change, because its flags are cleared and set anew.
bool TXiMatiere::SetEstExtraiteListe(const TCardinalDynArray &ANumeros, bool AValeur) {
    bool change = AValeur && SetEstExtraiteToutes(false);
    for (const uint32_t n : ANumeros)
        if (SetEstExtraite(n, AValeur)) change = true;
    return change;
}

TCardinalDynArray TXiMatiere::MatieresExtraites() const {
    return NumerosDeChamp(*FIndexExtraite, &TypeMatiere::EstExtraite, true);
}

TypeListeCardinal TXiMatiere::ListeMatieres(bool AExtraitesSeules) const {
    TypeListeCardinal r;
    // Walking this index gives the list its order, by label and then by code.
    for (const uint32_t n : FIndexLibelleCode->Numeros())
        if (n != FMatiereVide && (!AExtraitesSeules || Get(n)->EstExtraite)) r.Add(n);
    return r;
}

// Appends to what the list already holds, without emptying it; a null list is ignored.
void TXiMatiere::RemplirListeLibelles(QList<std::pair<QString, uint32_t>> *AListe) const {
    if (!AListe) return;
    for (const uint32_t n : FIndexLibelleCode->Numeros())
        if (n != FMatiereVide) AListe->append({Get(n)->Libelle, n});
}

QString TXiMatiere::StrLibelles(const TCardinalDynArray &ANumeros, int32_t AMaximum,
                                const QString &ASeparateur) const {
    // Past the maximum the whole text becomes "...", not a shortened list: with a maximum of 3,
    // three labels are written out and four give "...". A maximum of 0 sets no limit.
    if (AMaximum != 0 && ANumeros.size() > AMaximum) return u"..."_s;
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())),
        [this](uint32_t n) { return GetLibelle(n); }, ASeparateur, false);
}

// Takes off the FMatiereVide row if there is one. Other predefined subjects still count, unlike in
// NombreMatieresOrdinaires.
int32_t TXiMatiere::NombreMatieresReelles() const {
    return NombreArticles() - (FMatiereVide != 0 ? 1 : 0);
}

int32_t TXiMatiere::NombreMatieresOrdinaires() const {
    // The origin index holds just the predefined rows, so its size is their number: 40 rows with 5
    // of them indexed leave 35.
    return NombreArticles() - FIndexOrigine->Nombre();
}

TypeEnsembleCardinal TXiMatiere::EnsembleMatieresOrdinaires() const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : TousLesNumeros())
        if (!FIndexOrigine->Contient(n)) r.Add(n);
    return r;
}

TypeEnsembleCardinal TXiMatiere::EnsembleMatieresLVE() const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : TousLesNumeros())
        if (!FIndexOrigine->Contient(n) && Get(n)->EstLVE) r.Add(n);
    return r;
}

// Collecting into a set makes a repeated number count once: {8, 8, 9}, all ordinary, gives 2. The
// numbers are checked against the origin index only, not against the table.
int32_t TXiMatiere::NombreMatieresOrdinairesParmi(const TCardinalDynArray &ANumeros) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ANumeros)
        if (!FIndexOrigine->Contient(n)) r.Add(n);
    return r.Count();
}
