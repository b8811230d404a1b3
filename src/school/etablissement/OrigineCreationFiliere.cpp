/*
 * Gives each predefined course of study the label and the genre it starts with, both worked out
 * from its origin value alone. The label comes from a table of resource texts indexed by the
 * ordinal, the genre from ranges of ordinals. Both lean on the order of
 * TypeOrigineCreationFiliere: a value inserted in the middle shifts the later slots of the table
 * and may land in another range. Neither function changes any state, so they can be called in
 * either order.
 */
#include "school/etablissement/OrigineCreationFiliere.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

#include <iterator>

// The two names are joined into one constant, so RS_College_6eme is reached below as
// TableVuz_Filiere_RS_College_6eme. What ties a text to an origin is its slot in the table of
// LibellesFilieresPredefinies, not its place in this list.
TAV_RESSOURCE(TableVuz_Filiere, RS_College_6eme, "6ème")
TAV_RESSOURCE(TableVuz_Filiere, RS_College_5eme, "5ème")
TAV_RESSOURCE(TableVuz_Filiere, RS_College_4eme, "4ème")
TAV_RESSOURCE(TableVuz_Filiere, RS_College_3eme, "3ème (y compris prépa-pro)")
TAV_RESSOURCE(TableVuz_Filiere, RS_College_Autres,
              "Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)")
TAV_RESSOURCE(TableVuz_Filiere, RS_College_Segpa, "Total des SEGPA")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_2ndDetermination, "Seconde générale et technologique")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_Autres2nd,
              "Autres secondes (techno spécifique, BT et spéciale)")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereS, "1ère S")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereL, "1ère L")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereES, "1ère ES")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereSTI2D, "1ère STI2D")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereSTL, "1ère STL")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereST2S, "1ère ST2S")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereSTD2A, "1ère STD2A")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_Autres1ereTechno, "Autres 1ère technologiques")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereAdaptation, "1ère d'adaptation")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TerS, "Terminale S")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TerL, "Terminale L")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TerES, "Terminale ES")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TerSTI2D, "Terminale STI2D")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TerSTL, "Terminale STL")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TerST2S, "Terminale ST2S")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TerST2DA, "Terminale STD2A")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_AutresTerTechno, "Autres terminales technologiques")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_CAP1Production, "1ère année de CAP (en 2 ans) production")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_CAP1Services, "1ère année de CAP (en 2 ans) services")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_CAP2Production, "2ème année de CAP (en 2 ans) production")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_CAP2Services, "2ème année de CAP (en 2 ans) services")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_2ndProBEPProduction,
              "2nde professionnelle (BEP en 2 ans) production")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_2ndProBEPServices,
              "2nde professionnelle (BEP en 2 ans) services")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_TerProBEPProduction,
              "Terminale professionnelle (BEP en 2 ans) production")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_TerProBEPServices,
              "Terminale professionnelle (BEP en 2 ans) services")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_1ereProBacProduction,
              "1ère professionnelle (BAC PRO en 3 ans) production")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_1ereProBacServices,
              "1ère professionnelle (BAC PRO en 3 ans) services")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_TerProBacProproduction,
              "Terminale professionnelle (BAC PRO en 3 ans) production")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_TerProBacServices,
              "Terminale professionnelle (BAC PRO en 3 ans) services")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_4emeTechno, "4ème technologique")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_3emeTechno, "3ème technologique et à voie professionnelle")
TAV_RESSOURCE(TableVuz_Filiere, RS_Pro_AutresPro, "Autres niveaux de second cycle professionnel")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereSTMG, "1ère STMG")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TermSTMG, "Terminale STMG")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereS_EAT, "1ère S (lycée agricole)")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TermS_EAT, "Terminale S (lycée agricole)")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_1ereSTHR, "1ère STHR")
TAV_RESSOURCE(TableVuz_Filiere, RS_Lycee_TermSTHR, "Terminale STHR")

QString LibellesFilieresPredefinies(TypeOrigineCreationFiliere AOrigine) {
    // Slot i holds the text of ordinal i. The null in slot 0 keeps the place of OCF_Utilisateur,
    // which has no predefined text; without it the labels would move by one and
    // OCF_Pre_College_6eme, ordinal 1, would read "5ème".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &TableVuz_Filiere_RS_College_6eme,
        &TableVuz_Filiere_RS_College_5eme,
        &TableVuz_Filiere_RS_College_4eme,
        &TableVuz_Filiere_RS_College_3eme,
        &TableVuz_Filiere_RS_College_Autres,
        &TableVuz_Filiere_RS_College_Segpa,
        &TableVuz_Filiere_RS_Lycee_2ndDetermination,
        &TableVuz_Filiere_RS_Lycee_Autres2nd,
        &TableVuz_Filiere_RS_Lycee_1ereS,
        &TableVuz_Filiere_RS_Lycee_1ereL,
        &TableVuz_Filiere_RS_Lycee_1ereES,
        &TableVuz_Filiere_RS_Lycee_1ereSTI2D,
        &TableVuz_Filiere_RS_Lycee_1ereSTL,
        &TableVuz_Filiere_RS_Lycee_1ereST2S,
        &TableVuz_Filiere_RS_Lycee_1ereSTD2A,
        &TableVuz_Filiere_RS_Lycee_Autres1ereTechno,
        &TableVuz_Filiere_RS_Lycee_1ereAdaptation,
        &TableVuz_Filiere_RS_Lycee_TerS,
        &TableVuz_Filiere_RS_Lycee_TerL,
        &TableVuz_Filiere_RS_Lycee_TerES,
        &TableVuz_Filiere_RS_Lycee_TerSTI2D,
        &TableVuz_Filiere_RS_Lycee_TerSTL,
        &TableVuz_Filiere_RS_Lycee_TerST2S,
        &TableVuz_Filiere_RS_Lycee_TerST2DA,
        &TableVuz_Filiere_RS_Lycee_AutresTerTechno,
        &TableVuz_Filiere_RS_Pro_CAP1Production,
        &TableVuz_Filiere_RS_Pro_CAP1Services,
        &TableVuz_Filiere_RS_Pro_CAP2Production,
        &TableVuz_Filiere_RS_Pro_CAP2Services,
        &TableVuz_Filiere_RS_Pro_2ndProBEPProduction,
        &TableVuz_Filiere_RS_Pro_2ndProBEPServices,
        &TableVuz_Filiere_RS_Pro_TerProBEPProduction,
        &TableVuz_Filiere_RS_Pro_TerProBEPServices,
        &TableVuz_Filiere_RS_Pro_1ereProBacProduction,
        &TableVuz_Filiere_RS_Pro_1ereProBacServices,
        &TableVuz_Filiere_RS_Pro_TerProBacProproduction,
        &TableVuz_Filiere_RS_Pro_TerProBacServices,
        &TableVuz_Filiere_RS_Pro_4emeTechno,
        &TableVuz_Filiere_RS_Pro_3emeTechno,
        &TableVuz_Filiere_RS_Pro_AutresPro,
        &TableVuz_Filiere_RS_Lycee_1ereSTMG,
        &TableVuz_Filiere_RS_Lycee_TermSTMG,
        &TableVuz_Filiere_RS_Lycee_1ereS_EAT,
        &TableVuz_Filiere_RS_Lycee_TermS_EAT,
        &TableVuz_Filiere_RS_Lycee_1ereSTHR,
        &TableVuz_Filiere_RS_Lycee_TermSTHR,
    };
    // Ordinals run from 0 to 46, so the table needs 47 slots. Once
    // DerniereOrigineFilierePredefinie moves to a new origin, the build stops until a slot is
    // added here. Only the count is compared: two swapped slots still compile, so their order has
    // to be kept in step with the enumeration by hand.
    static_assert(std::size(libelles) == DerniereOrigineFilierePredefinie + 1);
    // OCF_Pre_Lycee_1ereS is ordinal 9, so it picks slot 9 and gives "1ère S".
    return TexteRessourceDe(libelles, AOrigine);
}

// The three ranges don't overlap, so the order of the tests has no effect on the result.
TypeGenreFiliere GenreFilierePredefinie(TypeOrigineCreationFiliere AOrigine) {
    // Ordinals 7 to 25. Both bounds are included, so a value inserted between them takes this
    // genre with no change here.
    if (AOrigine >= OCF_Pre_Lycee_2ndDetermination && AOrigine <= OCF_Pre_Lycee_AutresTerTechno)
        return TypeGenreFiliere::Lycee;
    // Ordinals 26 to 40. They take in OCF_Pre_Pro_4emeTechno (38) and OCF_Pre_Pro_3emeTechno (39),
    // which are therefore Professionnel and not College, although their labels begin like those of
    // collège years.
    if (AOrigine >= OCF_Pre_Pro_CAP1Production && AOrigine <= OCF_Pre_Pro_AutresPro)
        return TypeGenreFiliere::Professionnel;
    // Ordinals 41 to 46, a second lycée run that comes after the professional one. Its upper bound
    // is the last predefined origin, so a value appended to the enumeration becomes Lycee as soon
    // as that constant moves; one of another genre needs its own test.
    if (AOrigine >= OCF_Pre_Lycee_1ereSTMG && AOrigine <= DerniereOrigineFilierePredefinie)
        return TypeGenreFiliere::Lycee;
    // Reached by the collège origins, 1 to 6, but also by 0 and by any value above 46, so this
    // result alone doesn't show that the origin is a collège one.
    return TypeGenreFiliere::College;
}
