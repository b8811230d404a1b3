/*
 * Gives three renderings of a kind of individual: a translated label in singular or plural, a
 * numeric code and a file name prefix. The labels and prefixes come from tables indexed by
 * ordinal, the code from plain arithmetic. A new kind therefore needs an entry in the singular,
 * plural and prefix tables, at the same position.
 */
#include "school/viescolaire/GenreIndividu.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_GenreIndividu, RS_Professeur, "Professeur")
TAV_RESSOURCE(Type_GenreIndividu, RS_Professeurs, "Professeurs")
TAV_RESSOURCE(Type_GenreIndividu, RS_Responsable, "Responsable")
TAV_RESSOURCE(Type_GenreIndividu, RS_Responsables, "Responsables")
TAV_RESSOURCE(Type_GenreIndividu, RS_Eleve, "Elève")
TAV_RESSOURCE(Type_GenreIndividu, RS_Eleves, "Elèves")
TAV_RESSOURCE(Type_GenreIndividu, RS_Personnel, "Personnel")
TAV_RESSOURCE(Type_GenreIndividu, RS_Personnels, "Personnels")
TAV_RESSOURCE(Type_GenreIndividu, RS_Entreprise, "Entreprise")
TAV_RESSOURCE(Type_GenreIndividu, RS_Entreprises, "Entreprises")
TAV_RESSOURCE(Type_GenreIndividu, RS_Inspecteur, "Inspecteur")
TAV_RESSOURCE(Type_GenreIndividu, RS_Inspecteurs, "Inspecteurs")
TAV_RESSOURCE(Type_GenreIndividu, RS_ResponsableEntreprise, "Responsable d'entreprise")
TAV_RESSOURCE(Type_GenreIndividu, RS_ResponsablesEntreprise, "Responsables d'entreprise")
TAV_RESSOURCE(Type_GenreIndividu, RS_ContactEntreprise, "Contact d'entreprise")
TAV_RESSOURCE(Type_GenreIndividu, RS_ContactsEntreprise, "Contacts d'entreprise")
TAV_RESSOURCE(Type_GenreIndividu, RS_Academie, "Académie")

QString LibelleGenreIndividu(TypeGenreIndividu AGenre, bool APluriel) {
    // In enumeration order, though some labels differ from the enumerators' names:
    // GI_MaitreDeStage (4) reads "Entreprise" and GI_PersonnelEntreprise (7) reads "Contact
    // d'entreprise".
    static constexpr const TChaineRessource *singuliers[] = {
        &Type_GenreIndividu_RS_Professeur,
        &Type_GenreIndividu_RS_Responsable,
        &Type_GenreIndividu_RS_Eleve,
        &Type_GenreIndividu_RS_Personnel,
        &Type_GenreIndividu_RS_Entreprise,
        &Type_GenreIndividu_RS_Inspecteur,
        &Type_GenreIndividu_RS_ResponsableEntreprise,
        &Type_GenreIndividu_RS_ContactEntreprise,
        &Type_GenreIndividu_RS_Academie};
    // The academy has one form.
    static constexpr const TChaineRessource *pluriels[] = {
        &Type_GenreIndividu_RS_Professeurs,
        &Type_GenreIndividu_RS_Responsables,
        &Type_GenreIndividu_RS_Eleves,
        &Type_GenreIndividu_RS_Personnels,
        &Type_GenreIndividu_RS_Entreprises,
        &Type_GenreIndividu_RS_Inspecteurs,
        &Type_GenreIndividu_RS_ResponsablesEntreprise,
        &Type_GenreIndividu_RS_ContactsEntreprise,
        &Type_GenreIndividu_RS_Academie};
    // Both tables have nine entries, so the conditional keeps the array type with its length; with
    // unequal lengths it would decay to a bare pointer.
    return TexteRessourceDe(APluriel ? pluriels : singuliers, AGenre);
}

// Runs from 100 for GI_Professeur to 108 for GI_Academie; the value is not checked against the
// enumeration.
uint32_t CodeGenreIndividu(TypeGenreIndividu AGenre) { return 100 + uint32_t(AGenre); }

QString PrefixeGenreIndividu(TypeGenreIndividu AGenre) {
    // Part of the stored file names: not translated.
    static constexpr const char *prefixes[] = {"PROF", "RESP",  "ELEVE",  "PERS", "MDS",
                                               "IPR",  "RPENT", "PRSENT", "ACAD"};
    // Tested before the table is read, since a stored number cast to the enumeration can exceed 8.
    if (size_t(AGenre) >= std::size(prefixes)) return QString();
    // GI_Eleve gives "ELEVE_".
    return QString::fromLatin1(prefixes[AGenre]) + QLatin1Char('_');
}
