/*
 * Turns an election modality into text and text back into a modality. One constant table, indexed
 * by the enum's ordinal, holds for each modality three translatable resources and one fixed code.
 * The display functions read the translated texts, while the code functions read the fixed one, so
 * their results do not change with the language. ModaliteDElectionDeCode searches with
 * CodeModaliteDElection itself, which keeps writing and reading in step. The booklet's codes have
 * a parser of their own that does not use the table.
 */
#include "school/cours/ModaliteDElection.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringList>

TAV_RESSOURCE(Type_ModaliteDElection, RS_Vide, "")
TAV_RESSOURCE(Type_ModaliteDElection, RS_SANS_LS, "S")
TAV_RESSOURCE(Type_ModaliteDElection, RS_OBLIGATOIRE_LS, "O")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Aucune, "Sans modalité")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Aucune, "Sans modalité")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Code_Sans, "S")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Sans, "Sans")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Sans, "Tronc commun")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Code_Obligatoire, "O")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Obligatoire, "Obligatoire")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Obligatoire, "Option obligatoire")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Code_Facultative, "F")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Facultative, "Facultative")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Facultative, "Option facultative")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Code_Normale, "N")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Normale, "Normale")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Normale, "Option neutre (O ou F)")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Code_Extra, "X")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Extra, "Extra")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Extra,
              "Option facultative à caractère d'aide personnalisée")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Code_Academique, "L")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Academique, "Académique")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Academique,
              "Ajout académique au programme")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Code_Religieux, "R")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Label_Religieux, "Religieux")
TAV_RESSOURCE(Type_ModaliteDElection, RS_ModaliteDElection_Hint_Religieux, "Enseignement religieux")

namespace {
// The first three members point to resources instead of holding loaded text, so the translation is
// looked up at each call and not fixed when the table is built.
struct TypeTextesModalite {
    const TChaineRessource *Code, *Label, *Hint;
    // Must end with a zero character, because QString::fromUtf16 is called on it without a length.
    const char16_t *CodeFixe;
};
// The rows must keep the order of TypeModaliteDElection, since the ordinal is the index:
// Obligatoire is 2 and finds the third row, with "O". A value inserted in the enum without its row
// here would shift the texts of the values after it.
const TypeTextesModalite CTextes[] = {
    {&Type_ModaliteDElection_RS_Vide, &Type_ModaliteDElection_RS_ModaliteDElection_Label_Aucune,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Aucune, u""},
    {&Type_ModaliteDElection_RS_ModaliteDElection_Code_Sans,
     &Type_ModaliteDElection_RS_ModaliteDElection_Label_Sans,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Sans, u"S"},
    {&Type_ModaliteDElection_RS_ModaliteDElection_Code_Obligatoire,
     &Type_ModaliteDElection_RS_ModaliteDElection_Label_Obligatoire,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Obligatoire, u"O"},
    {&Type_ModaliteDElection_RS_ModaliteDElection_Code_Facultative,
     &Type_ModaliteDElection_RS_ModaliteDElection_Label_Facultative,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Facultative, u"F"},
    {&Type_ModaliteDElection_RS_ModaliteDElection_Code_Normale,
     &Type_ModaliteDElection_RS_ModaliteDElection_Label_Normale,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Normale, u"N"},
    {&Type_ModaliteDElection_RS_ModaliteDElection_Code_Extra,
     &Type_ModaliteDElection_RS_ModaliteDElection_Label_Extra,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Extra, u"X"},
    {&Type_ModaliteDElection_RS_ModaliteDElection_Code_Academique,
     &Type_ModaliteDElection_RS_ModaliteDElection_Label_Academique,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Academique, u"L"},
    {&Type_ModaliteDElection_RS_ModaliteDElection_Code_Religieux,
     &Type_ModaliteDElection_RS_ModaliteDElection_Label_Religieux,
     &Type_ModaliteDElection_RS_ModaliteDElection_Hint_Religieux, u"R"},
};
// The one place that checks the range, so callers only have to test for null. Religieux is the
// last ordinal, 7; a value added after it gets null until this bound moves as well. The enum is
// unsigned, so no lower bound is needed.
const TypeTextesModalite *Textes(TypeModaliteDElection AModalite) {
    return AModalite <= Religieux ? &CTextes[AModalite] : nullptr;
}
} // namespace

// Both an out-of-range modality and an unknown form give an empty string, so a caller cannot tell
// the two apart.
QString StrModaliteDElection(TypeModaliteDElection AModalite, int32_t AForme,
                             bool AAvecParentheses) {
    const TypeTextesModalite *t = Textes(AModalite);
    if (!t) return QString();
    switch (AForme) {
    case 0: {
        const QString code = ChargerChaineRessourceTraduite(*t->Code);
        // Obligatoire gives "(O)" with parentheses and "O" without, when the resource is
        // untranslated. The empty test keeps a bare "()" from being shown. Forms 1 and 2 ignore
        // the flag.
        return AAvecParentheses && !code.isEmpty() ? Format(QStringLiteral("(%s)"), code) : code;
    }
    case 1: return ChargerChaineRessourceTraduite(*t->Label);
    case 2: return ChargerChaineRessourceTraduite(*t->Hint);
    default: return QString();
    }
}

// Built from forms 0 and 1, so both halves are translated: Facultative gives "F - Facultative" in
// the source language. An out-of-range modality has neither half and gives an empty string.
QString StrCodeEtLibelleModaliteDElection(TypeModaliteDElection AModalite) {
    const QString code = StrModaliteDElection(AModalite, 0);
    const QString libelle = StrModaliteDElection(AModalite, 1);
    return code.isEmpty() ? libelle : Format(QStringLiteral("%s - %s"), code, libelle);
}

QString CodeModaliteDElection(TypeModaliteDElection AModalite) {
    const TypeTextesModalite *t = Textes(AModalite);
    return t ? QString::fromUtf16(t->CodeFixe) : QString();
}

// The codes come in ordinal order, whatever the order in which the set was filled: Normale and
// Obligatoire with "," give "O,N". The separator stands only between codes, and an empty set gives
// an empty string.
QString CodesModalitesDElection(const TypeEnsembleModaliteDElection &AModalites,
                                const QString &ASeparateur) {
    QStringList codes;
    // Starting at Sans leaves SansModalite out, so its presence in the set adds no element and no
    // stray separator.
    for (int m = Sans; m <= Religieux; ++m)
        if (AModalites.Contient(TypeModaliteDElection(m)))
            codes.append(CodeModaliteDElection(TypeModaliteDElection(m)));
    return codes.join(ASeparateur);
}

// A linear search over the seven modalities from Sans to Religieux. Case counts: "O" gives
// Obligatoire but "o" gives SansModalite. An unknown code and an empty one give the same result,
// so a caller that must tell them apart has to test the text first.
TypeModaliteDElection ModaliteDElectionDeCode(const QString &ACode) {
    if (ACode.isEmpty()) return SansModalite;
    for (int m = Sans; m <= Religieux; ++m)
        if (CodeModaliteDElection(TypeModaliteDElection(m)) == ACode)
            return TypeModaliteDElection(m);
    return SansModalite;
}

// The first two comparisons use translated resources, so the accepted texts follow the current
// language, whereas "D" is fixed. These codes are not those of ModaliteDElectionDeCode: "N" is
// Normale there, but falls through to Facultative here.
TypeModaliteDElection ModaliteDElectionDeCodeLS(const QString &ACode) {
    if (ACode == ChargerChaineRessourceTraduite(Type_ModaliteDElection_RS_SANS_LS)) return Sans;
    if (ACode == ChargerChaineRessourceTraduite(Type_ModaliteDElection_RS_OBLIGATOIRE_LS))
        return Obligatoire;
    if (ACode == QStringLiteral("D")) return Normale;
    return Facultative;
}
