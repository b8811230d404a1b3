/*
 * Maps the rows that let a rights profile give a punishment or sanction nature, creates their
 * table, and fills in default rights. Both ends of a row are resolved through a genre, so four
 * fields work as two pairs. Instancier creates the table first, then attaches the manager whose
 * CreerArticlesInitiaux grants the predefined natures to teacher and staff profiles.
 */
#include "stored/viescolaire/NetRelationProfilAutorisationNaturePunitionSanction.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationProfilAutorisationNaturePunitionSanction, RS_GenreProfil,
              "ProfilAutorisation")
TAV_RESSOURCE(NetRelationProfilAutorisationNaturePunitionSanction, RS_GenreNature,
              "NaturePunitionSanction")

using TypeRelationProfilNature = TypeRelationProfilAutorisationNaturePunitionSanction;
using TypeNetRelationProfilNature = TypeNetRelationProfilAutorisationNaturePunitionSanction;

// Each entry reads its own genre field, so the profile and the nature choose their tables
// independently. A sanction nature can thus be tied to a teacher profile or to a staff profile.
const TReferenceGenreVuz<TypeRelationProfilNature, TypeNetRelationProfilNature>
    TDescriptionNetRelationProfilAutorisationNaturePunitionSanction::Genres[2] = {
        {&TypeRelationProfilNature::NumeroProfilAutorisation,
         &TypeNetRelationProfilNature::IdentProfilAutorisation,
         &GenreDeVuz<TypeRelationProfilNature, &TypeRelationProfilNature::GenreProfilAutorisation>,
         &TableDeGenreVuz<TypeGenreProfilAutorisation>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationProfilAutorisationNaturePunitionSanction_RS_GenreProfil, true, false, false},
        {&TypeRelationProfilNature::NumeroNature, &TypeNetRelationProfilNature::IdentNature,
         &GenreDeVuz<TypeRelationProfilNature, &TypeRelationProfilNature::GenreNature>,
         &TableDeGenreVuz<TypeGenreNaturePunitionSanction>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationProfilAutorisationNaturePunitionSanction_RS_GenreNature, true, false, false}};

void TGestionnaireArticlesInitiauxRelationProfilAutorisationNaturePunitionSanction::
    CreerArticlesInitiaux(bool AVerificationSeule) {
    // A verification pass leaves before any row is made, and the base is tested before its tables
    // are dereferenced.
    TBaseViVur *base = BaseViVur();
    if (AVerificationSeule || !base) return;
    TXiRelationProfilAutorisationNaturePunitionSanction &relations =
        *base->XiRelationProfilAutorisationNaturePunitionSanction;
    // The profile numbers are read once for the whole run, as the same two lists serve each
    // nature.
    const TCardinalDynArray profilsProfesseur = base->XiAutorisationProfesseur->TousLesNumeros();
    const TCardinalDynArray profilsPersonnel = base->XiAutorisationPersonnel->TousLesNumeros();
    // The row operations of the profile service's authorisation of a nature by a kind's
    // profiles, when no profile of that kind gives it yet.
    const auto autoriser = [&](TypeGenreNaturePunitionSanction AGenreNature, uint32_t ANature) {
        // 0 stands for a predefined nature that the base does not have, so no row may be made with
        // it.
        if (!ANature) return;
        // Pointers to the lists are paired with the genres, which avoids copying the arrays for
        // each nature.
        for (const auto &[genre, profils] : {std::pair{GPA_Professeur, &profilsProfesseur},
                                             std::pair{GPA_Personnel, &profilsPersonnel}}) {
            // The test is made per kind of profile, before its first row. If one teacher profile
            // out of five already gives the nature, the other four get nothing, yet the staff
            // profiles are still examined. A nature withdrawn from all profiles of a kind is
            // granted again to each of them on the next run.
            if (!relations.RelationsDeNaturePourGenreProfil(genre, ANature, AGenreNature).isEmpty())
                continue;
            TypeRelationProfilNature r{};
            r.GenreProfilAutorisation = genre;
            r.GenreNature = AGenreNature;
            r.NumeroNature = ANature;
            // Only the profile number changes from row to row; the genres and the nature set above
            // are reused. With no profile of this kind the loop makes nothing.
            for (const uint32_t profil : *profils) {
                r.NumeroProfilAutorisation = profil;
                Essayer([&] { return relations.Creer(r); });
            }
        }
    };
    // Both bounds are included, and the loop relies on the origins having consecutive values. With
    // 9 sanction origins and 4 punishment origins all present, 3 teacher profiles, 2 staff
    // profiles and no existing row, the two loops attempt 13 x 5 = 65 rows.
    for (int o = int(TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement);
         o <= int(TypeOrigineCreationNatureSanction::OCNS_Pre_MesureConservatoire); ++o)
        autoriser(GNPS_Sanction, base->XiNatureSanction->NumeroDeOrigineCreation(
                                     TypeOrigineCreationNatureSanction(o)));
    for (int o = OCNP_Pre_ExclusionCours; o <= OCNP_Pre_DevoirsSupp; ++o)
        autoriser(GNPS_Punition, base->XiNaturePunition->NumeroDeOrigineCreation(
                                     TypeOrigineCreationNaturePunition(o)));
}

TNetXi *TInstanciateurRelationProfilAutorisationNaturePunitionSanction::Instancier(
    TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const QString tag = QStringLiteral("RELATIONPROFILAUTORISATIONNATUREPUNITIONSANCTION");
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetRelationProfilAutorisationNaturePunitionSanction>(),
                            TXiRelationProfilAutorisationNaturePunitionSanction::ClassType(), tag,
                            TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
    // Needs the table returned above, and reuses its tag and class so that both registrations
    // designate the same table.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiRelationProfilAutorisationNaturePunitionSanction::ClassType(),
        Creer<TGestionnaireArticlesInitiauxRelationProfilAutorisationNaturePunitionSanction>(
            ABase.BaseXi(), tag));
    return net;
}
