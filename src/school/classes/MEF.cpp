/*
 * Keeps the MEF rows, each tied by number to a diploma, a national MEF and a level, and finds them
 * through indexes or, for the STS code, by a full scan. The base class sets up the indexes and
 * references that the derived class queries. Classifying a MEF chains several steps: its national
 * MEF gives a MEFSTAT4 code, the code gives a position in a list, and the level decides only when
 * the code is not listed. The extraction flag is both a stored field and the leading key of an
 * index, which the bulk change and the extracted list rely on.
 */
#include "school/classes/MEF.h"

#include "core/socle/Exceptions.h"
#include "data/tables/references/Referencement.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMEF_Base::TXiMEF_Base(const TPtr<TParametresPrevisionnel> &APrevisionnel, TXiDiplome &ADiplomes,
                         TXiMEFGEP &AMEFGEP, TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiMEF"_s), FPrevisionnel(APrevisionnel), FDiplomes(ADiplomes),
      FMEFGEP(AMEFGEP), FNiveaux(ANiveaux) {
    FIndexFormationSpecialite = CreerIndex(true, {u"Formation"_s, u"Specialite"_s});
    FIndexExtraitLibelle = CreerIndex(false, {u"!EstExtrait"_s, u"Libelle"_s});
    FIndexMEFGEP = CreerIndex(false, {u"NumeroMEFGEP"_s});
    FIndexLibelleLong = CreerIndex(false, {u"LibelleLong"_s});
    FIndexNiveauFormation = CreerIndex(false, {u"NumeroNiveau"_s, u"Formation"_s});
    FIndexDiplome = CreerIndex(false, {u"NumeroDiplome"_s});
    Referencements().ProposerIndex(*FIndexMEFGEP);
    Referencements().ProposerIndex(*FIndexNiveauFormation);
    Referencements().ProposerIndex(*FIndexDiplome);
}

void TXiMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDiplome"_s}, &FDiplomes, true);
    DeclarerReferencement({u"NumeroMEFGEP"_s}, &FMEFGEP, true);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
}

void TXiMEF::ValeursParDefautDe(TypeMEF &ARecord) const {
    // Clears the row first, since doing it later would lose the two defaults. A new MEF starts out
    // extracted.
    ViderArticle(&ARecord);
    ARecord.EstExtrait = true;
    ARecord.EffectifParClasse = FPrevisionnel->GetNombreElevesParClasseParDefaut();
}

uint32_t TXiMEF::NumeroParFormationSpecialite(const QString &AFormation,
                                              const QString &ASpecialite) const {
    TypeMEF cle{};
    cle.Formation = AFormation;
    cle.Specialite = ASpecialite;
    return FIndexFormationSpecialite->NumeroDeCle(&cle);
}

TCardinalDynArray TXiMEF::MEFsDuDiplome(uint32_t ADiplome) const {
    return NumerosDeChamp(*FIndexDiplome, &TypeMEF::NumeroDiplome, ADiplome);
}

TCardinalDynArray TXiMEF::MEFsDuMEFGEP(uint32_t AMEFGEP) const {
    return NumerosDeChamp(*FIndexMEFGEP, &TypeMEF::NumeroMEFGEP, AMEFGEP);
}

TCardinalDynArray TXiMEF::MEFsDuNiveau(uint32_t ANiveau) const {
    // The 1 restricts the comparison to NumeroNiveau, the first of the two index fields, so the
    // level's MEFs match whatever their Formation.
    return NumerosDeChamp(*FIndexNiveauFormation, &TypeMEF::NumeroNiveau, ANiveau, 1);
}

TCardinalDynArray TXiMEF::MEFsParLibelleLong(const QString &ALibelleLong) const {
    return NumerosDeChamp(*FIndexLibelleLong, &TypeMEF::LibelleLong, ALibelleLong);
}

uint32_t TXiMEF::MEFDuDiplomeEtNiveau(uint32_t ADiplome, uint32_t ANiveau) const {
    // Stops at the first match in the diploma's list; further MEFs with the same diploma and level
    // go unnoticed.
    for (const uint32_t n : MEFsDuDiplome(ADiplome))
        if (GetNumeroNiveau(n) == ANiveau) return n;
    return 0;
}

uint32_t TXiMEF::NumeroParCodeSTS(const QString &ACode) const {
    // Without this test an empty code would match a row that has no STS code.
    if (ACode.isEmpty()) return 0;
    uint32_t trouve = 0;
    for (const uint32_t n : *this)
        if (Get(n)->CodeSTS == ACode) {
            // A second match makes the code ambiguous, and 0 is returned rather than an arbitrary
            // one of the two. The caller cannot tell this from a code that is not found.
            if (trouve) return 0;
            trouve = n;
        }
    return trouve;
}

uint32_t TXiMEF::GetNumeroNiveau(uint32_t AMEF) const {
    return ChampOu(Get(AMEF), &TypeMEF::NumeroNiveau);
}

uint32_t TXiMEF::GetNumeroMEFGEP(uint32_t AMEF) const {
    return ChampOu(Get(AMEF), &TypeMEF::NumeroMEFGEP);
}

QString TXiMEF::GetLibelleLong(uint32_t AMEF) const {
    return ChampOu(Get(AMEF), &TypeMEF::LibelleLong);
}

QString TXiMEF::GetCodeMEFStat4(uint32_t AMEF, bool AAvecRepli) const {
    const uint32_t national = GetNumeroMEFGEP(AMEF);
    if (national == 0) return QString();
    const QString code = FMEFGEP.GetCodeMEFStat4(national);
    if (!code.isEmpty() || !AAvecRepli) return code;
    // The fallback takes the first four characters of the longer code, so one starting with "2212"
    // yields "2212". Without AAvecRepli the caller gets the empty string instead.
    return FMEFGEP.GetMEFStat11(national).left(4);
}

bool TXiMEF::EstMEFPremiereOuTerminale(uint32_t AMEF, bool &AHorsListe) const {
    // The positions of "2212" and "2213" in the levels' list of MEFSTAT4 codes.
    constexpr int32_t IndicePremiere = 28, IndiceTerminale = 29;
    const int32_t indice = IndiceMEFStat4(GetCodeMEFStat4(AMEF, true));
    // Position 0 means the code is not in the list. "2212" gives 28 and returns true at once; a
    // code listed at 12 returns false without a look at the level; only position 0 lets the level
    // decide.
    AHorsListe = indice == 0;
    if (indice == IndicePremiere || indice == IndiceTerminale) return true;
    return AHorsListe && FNiveaux.EstPremiereOuTerminale(GetNumeroNiveau(AMEF));
}

bool TXiMEF::SetEstExtrait(uint32_t AMEF, bool AValeur) {
    const TypeMEF *r = Get(AMEF);
    if (!r || r->EstExtrait == AValeur) return false;
    // Get gives read access only, so the change is made on a copy and handed to Modifier. A
    // refusal by exception becomes false, the same answer as for a missing row or an unchanged
    // value.
    TypeMEF copie = *r;
    copie.EstExtrait = AValeur;
    try {
        Modifier(AMEF, copie);
    } catch (const Exception &) {
        return false;
    }
    return true;
}

void TXiMEF::SetEstExtraitTous(bool AValeur) {
    TypeMEF cle{};
    cle.EstExtrait = !AValeur;
    // The numbers are collected before the first change, because each change moves a row within
    // this very index. Results are ignored, so one refused row does not stop the rest.
    for (const uint32_t n : FIndexExtraitLibelle->NumerosDeCle(&cle, 1)) SetEstExtrait(n, AValeur);
}

bool TXiMEF::GetEstExtrait(uint32_t AMEF) const { return ChampOu(Get(AMEF), &TypeMEF::EstExtrait); }

TCardinalDynArray TXiMEF::MEFsExtraits() const {
    // Compares EstExtrait alone, leaving Libelle to order the list.
    return NumerosDeChamp(*FIndexExtraitLibelle, &TypeMEF::EstExtrait, true, 1);
}

// Builds the whole list just to count it, so a caller that also needs the numbers does better to
// take the list once.
int32_t TXiMEF::NombreMEFsExtraits() const { return int32_t(MEFsExtraits().size()); }
