/*
 * Reads the shared template table through the school enumerations, recognises templates that carry
 * connection details, sets the extraction flag in bulk and builds document file names. Queries
 * turn enumerations into ordinals, let the parent search, and turn stored ordinals back into
 * enumerations. File names are built from the product and genre prefix, the trimmed label and a
 * fixed extension.
 */
#include "school/viescolaire/LettreType.h"

#include "core/socle/Exceptions.h"
#include "school/etablissement/FichierExterne.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/EnumereVersCardinal.h"

QString TXiLettreType::RepertoireLettresTypes() const {
    return FFichiers.RepertoireDuGenre(GenreFichierLettreType);
}

QString TXiLettreType::RepertoireLettresTypesSecondaire() const {
    return FFichiers.RepertoireDuGenre(GenreFichierLettreTypeSecondaire);
}

TCardinalDynArray
TXiLettreType::LettresTypesDeGenreEtCategorie(TypeGenreIndividu AGenre,
                                              TypeCategorieMessage ACategorie,
                                              const TypeProduitsMessage &AMasque) const {
    return TXiLettreTypeCP::LettresTypesDeGenreEtCategorie(
        int32_t(EnumereVersCardinal(AGenre)), int32_t(EnumereVersCardinal(ACategorie)), AMasque);
}

TCardinalDynArray
TXiLettreType::LettresTypesProposeesParDefaut(TypeGenreIndividu AGenre,
                                              TypeCategorieMessage ACategorie,
                                              const TypeProduitsMessage &AMasque) const {
    return TXiLettreTypeCP::LettresTypesProposeesParDefaut(
        int32_t(EnumereVersCardinal(AGenre)), int32_t(EnumereVersCardinal(ACategorie)), AMasque);
}

TypeCategorieMessage TXiLettreType::CategorieLettreType(uint32_t ANumero) const {
    // A plain cast with no range check, unlike the conversion used for the query arguments: a
    // stored ordinal outside the enumeration comes back as it is.
    return TypeCategorieMessage(TXiLettreTypeCP::CategorieLettreType(ANumero));
}

TypeGenreIndividu TXiLettreType::GenreDestinataireLettreType(uint32_t ANumero) const {
    return TypeGenreIndividu(TXiLettreTypeCP::GenreDestinataireLettreType(ANumero));
}

bool TXiLettreType::EstLettreTypeConnexion(uint32_t ANumero) const {
    const TypeLettreTypeCP *r = Get(ANumero);
    if (!r) return false;
    // The decision rests on the origin alone, not on the label or category. A new connection
    // template must be added to this list, or it falls into the default and gives false.
    switch (r->OrigineCreation_) {
    case OCLT_Pre_RespSiteInternet:
    case OCLT_Pre_ProfMotDePasse:
    case OCLT_Pre_IPREspaceAcademie:
    case OCLT_Pre_MDSEspaceEntreprise:
    case OCLT_Pre_ModeVS:
    case OCLT_Pre_ProfMotDePasseTAV:
    case OCLT_Pre_ProfConnexionENT:
    case OCLT_Pre_RespConnexionENT:
    case OCLT_Pre_EleveConnexionENT:
    case OCLT_Pre_EleveMotDePasse: return true;
    default: return false;
    }
}

bool TXiLettreType::ModifierExtractionLettresTypes(const TCardinalDynArray &ANumeros,
                                                   bool AValeur) {
    for (const uint32_t n : ANumeros) {
        try {
            // Works on a copy of the row, so the table changes only through Modifier.
            TypeLettreTypeCP r = GetExistant(n);
            r.EstExtrait = AValeur;
            Modifier(n, r);
        } catch (const Exception &) {
            // A raise from either the read or the write ends the loop here, so the numbers that
            // follow are not tried. With rows 4, 7 and 9 and a refusal on 7, row 4 is changed and
            // 9 is untouched.
            return false;
        }
    }
    return true;
}

bool TXiLettreType::ModifierExtractionToutes(bool AValeur) {
    return ModifierExtractionLettresTypes(TousLesNumeros(), AValeur);
}

QString TXiLettreType::PrefixeFichierLettreType(TypeGenreIndividu AGenre,
                                                TypeProduitOrlek AProduit) const {
    // The running product is looked up only when the caller named none. If no application
    // information is available, AProduit stays PKV_NONASSIGNE and is passed on like that.
    if (AProduit == PKV_NONASSIGNE) {
        const TPtr<IInformationApplication> info = ObtenirInformationApplication(*this);
        if (info) AProduit = info->Produit();
    }
    return PrefixeProduit(AProduit) + PrefixeGenreIndividu(AGenre);
}

QString TXiLettreType::NomFichierLettreType(const QString &ALibelle,
                                            TypeGenreIndividu AGenre) const {
    // Blanks and control characters go at both ends, as the names were always cut.
    qsizetype debut = 0, fin = ALibelle.size();
    while (debut < fin && ALibelle[debut].unicode() <= u' ') ++debut;
    while (fin > debut && ALibelle[fin - 1].unicode() <= u' ') --fin;
    // For two spaces, Absence and a tab, debut is 2 and fin is 9, so seven characters are kept.
    // Blanks inside the label stay. A label made only of blanks leaves just the prefix and the
    // extension.
    return PrefixeFichierLettreType(AGenre) + ALibelle.mid(debut, fin - debut) +
           QStringLiteral(".COU");
}
