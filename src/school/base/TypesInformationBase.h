/*
 * Defines the values that describe what was done to a base, by which application and with what
 * result. An application is recorded with its version, its type and its country, and an operation
 * is one ordinal that can also be held in a set. Each type is followed by a registration that
 * gives the type information its fields or names, so a change to a type has to be repeated there.
 * The functions at the end translate the program's own country and kind enumerations to these and,
 * for kinds, back again. The enumerations here are kept apart from the program's own, and the
 * conversions rely on the two sides sharing ordinals over a limited range.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/Version.h"
#include "core/serialisation/InfoType.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>
#include <cstdint>

// A version as four numbers, for the application's version and the base's layout version.
// Versions compare through TypeVersion.
struct TypeInfoBaseVersion {
    // The four numbers run from the most to the least significant, the order in which the
    // conversions to and from TypeVersion read and write them.
    uint32_t NoVersion = 0;
    uint32_t NoSousVersion = 0;
    uint32_t NoRelease = 0;
    uint32_t NoSousRelease = 0;

    TypeInfoBaseVersion() = default;
    TypeInfoBaseVersion(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                        uint32_t ASousRelease)
        : NoVersion(AVersion), NoSousVersion(ASousVersion), NoRelease(ARelease),
          NoSousRelease(ASousRelease) {}
    // Missing numbers are 0, numbers past the fourth are dropped.
    explicit TypeInfoBaseVersion(const TypeVersion &AVersion);
    // Hands over four numbers even when the last ones are 0: a value built from {7, 2} comes back
    // as {7, 2, 0, 0}. Being explicit, it needs a written cast before two versions can be
    // compared.
    explicit operator TypeVersion() const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoBaseVersion, TAV_CHAMP(NoVersion), TAV_CHAMP(NoSousVersion),
                             TAV_CHAMP(NoRelease), TAV_CHAMP(NoSousRelease))

// Ordinals are the stored values.
enum TypeInfoBaseResultatOperation : uint8_t { IBR_Ok, IBR_Echec };
// Names stand in ordinal order, one for each enumerator, so IBR_Echec is the second name and has
// ordinal 1.
TAV_INFO_TYPE_ENUMERATION(TypeInfoBaseResultatOperation, u"IBR_Ok", u"IBR_Echec")

enum TypeInfoBaseTypeApplication : uint8_t {
    // Ordinal 0 is a real application type here, not the undefined one, so a zeroed value does not
    // mean unknown.
    IBTA_Dodudadiv,
    IBTA_Client,
    IBTA_Serveur,
    IBTA_Relais,
    IBTA_ServeurHTTP,
    IBTA_Controleur,
    IBTA_ServiceWeb,
    // Ordinal 7, the last one InfoBaseVersGenreApplication casts directly. The types up to here
    // must keep the same ordinals as the matching values of TypeGenreApplicationOrlek, or the
    // casts would pair the wrong kinds.
    IBTA_ClientAdministration,
    // Ordinal 8, past the range that is cast back, so both conversions handle it with a test of
    // its own.
    IBTA_Velmar,
    // Ordinal 9, the fallback for kinds that have no counterpart here. A type inserted before it
    // would shift its ordinal.
    IBTA_NonDefini,
};
// Ten names for ordinals 0 to 9. A new type needs its name at the same position in this list.
TAV_INFO_TYPE_ENUMERATION(TypeInfoBaseTypeApplication, u"IBTA_Dodudadiv", u"IBTA_Client",
                          u"IBTA_Serveur", u"IBTA_Relais", u"IBTA_ServeurHTTP", u"IBTA_Controleur",
                          u"IBTA_ServiceWeb", u"IBTA_ClientAdministration", u"IBTA_Velmar",
                          u"IBTA_NonDefini")

// In the order of TypePaysDistribution.
enum TypeInfoBasePaysDistribution : uint8_t {
    // Ordinal 0 and also the fallback of PaysDistributionVersInfoBase, so a stored France can
    // stand for a country that has no value here.
    IBP_FRANCE,
    IBP_ITALIE,
    IBP_BELGIQUE,
    IBP_SUISSE,
    IBP_PAYSBAS,
    IBP_ALLEMAGNE,
    IBP_ANGLETERRE,
    IBP_MAROC,
    IBP_CANADA,
    // Ordinal 9, the upper bound tested by PaysDistributionVersInfoBase. A country appended after
    // it would be turned into France until that bound moves too.
    IBP_USA,
};
TAV_INFO_TYPE_ENUMERATION(TypeInfoBasePaysDistribution, u"IBP_FRANCE", u"IBP_ITALIE",
                          u"IBP_BELGIQUE", u"IBP_SUISSE", u"IBP_PAYSBAS", u"IBP_ALLEMAGNE",
                          u"IBP_ANGLETERRE", u"IBP_MAROC", u"IBP_CANADA", u"IBP_USA")

// What was done to a base. Ordinals are the stored values: append only.
enum TypeInfoBaseOperation : uint8_t {
    // Ordinal 0 and the lower bound of TypeInfoBaseOperations, so the undefined operation can
    // itself be a member of a set.
    IBO_NonDefini,
    IBO_Creation,
    IBO_CreationDepuisAncienneBase,
    IBO_CreationPourPrepAnneeProfesseur,
    IBO_Conversion,
    IBO_ImportAbsRetBase,
    IBO_ImportAbsRetDBF,
    IBO_ImportMoyenne,
    IBO_ImportFichiersAppreciation,
    IBO_ImportMaquette,
    IBO_ImportAsciiEleve,
    IBO_ImportAsciiLienGroupeEleve,
    IBO_ImportOrientation,
    IBO_ImportMotifAbsRet,
    IBO_ImportAppreciation,
    IBO_ImportInspecteurs,
    IBO_ImportDisciplines,
    IBO_ImportLoginsMDPProfs,
    IBO_ImportLoginsMDPResponsables,
    IBO_ImportLoginsMDPEleves,
    IBO_ImportLoginsMDPPersonnels,
    IBO_ImportLoginsMDPInspecteurs,
    IBO_CreationGEP,
    IBO_ImportGEPEleve,
    IBO_ImportGEPMajEleve,
    IBO_ImportGEPOrientation,
    IBO_ImportGEPAbsRet,
    IBO_ImportGEPMajProf,
    IBO_ImportGEPProf,
    IBO_CreationTAV,
    IBO_ImportTAV,
    IBO_ImportTAVMajEleve,
    IBO_ImportTAVEleve,
    IBO_ImportTAVAffectationEleve,
    IBO_ImportTAVGroupesGAEVEleve,
    IBO_ImportTAVMajProf,
    IBO_ImportTAVAbsProf,
    IBO_ImportTAVProf,
    IBO_ImportTAVConseil,
    IBO_ImportTAVAuto,
    IBO_ImportCOBAAbs,
    IBO_CreationQa,
    IBO_ImportQa,
    IBO_ImportQaMajEleve,
    IBO_ImportQaEleve,
    IBO_ImportQaAffectationEleve,
    IBO_ImportQaAuto,
    IBO_CreationVUZ,
    IBO_ImportVUZ,
    IBO_ImportVUZMaj,
    IBO_CreationSTS,
    IBO_ImportSTSMaj,
    IBO_CreationSTS2emeEtablissement,
    IBO_ImportSTSCorrespondance,
    IBO_ImportSTSMajEtNouveaux,
    IBO_ImportSTSNouveaux,
    IBO_STSFusionDesEtablissements,
    // The VUZ operations are not contiguous: 47 to 49 stand before the STS ones (50 to 56) and 57
    // to 62 after them. A range test for the family needs both parts.
    IBO_ImportVUZCodification,
    IBO_ImportVUZMajEtNouveaux,
    IBO_CreationVUZEtAppartenance,
    IBO_ImportVUZEtAppartenance,
    IBO_ImportVUZMajEtAppartenance,
    IBO_ImportVUZMajEtNouveauxEtAppartenance,
    IBO_Fusion,
    IBO_ConversionGrilleHoraire,
    IBO_ModificationAnneeScolaire,
    IBO_ChangementAnneeScolaire,
    // Ordinals 67 to 73 follow the same sequence as the STS operations 50 to 56, each 17 higher:
    // IBO_ImportSTSMaj is 51 and IBO_ImportPROECOMaj is 68.
    IBO_CreationPROECO,
    IBO_ImportPROECOMaj,
    IBO_CreationPROECO2emeEtablissement,
    IBO_ImportPROECOCorrespondance,
    IBO_ImportPROECOMajEtNouveaux,
    IBO_ImportPROECONouveaux,
    IBO_PROECOFusionDesEtablissements,
    IBO_ImportAscii,
    IBO_ImportEmploiDuTemps,
    IBO_CalculCours,
    IBO_CalculConseil,
    IBO_CalculRencontre,
    IBO_OptimisationEmploiDuTemps,
    IBO_OptimisationPermanence,
    // The imports from another base run from 81 to 96, this general one first and then one for
    // each kind of data.
    IBO_ImportAutreBase,
    IBO_ImportAutreBaseAutorisation,
    IBO_ImportAutreBaseBulletin,
    IBO_ImportAutreBaseCahierDeTexte,
    IBO_ImportAutreBasePublipostage,
    IBO_ImportAutreBaseCompetence,
    IBO_ImportAutreBaseEmail,
    IBO_ImportAutreBaseEtablissement,
    IBO_ImportAutreBaseIdentifiantEtMdp,
    IBO_ImportAutreBaseInspecteurPedagogique,
    IBO_ImportAutreBaseMenuCantine,
    IBO_ImportAutreBaseOrientation,
    IBO_ImportAutreBasePhoto,
    IBO_ImportAutreBaseProgression,
    IBO_ImportAutreBaseStage,
    IBO_ImportAutreBaseDirIzirorar,
    IBO_RepartitionCoursDansGroupeSalle,
    // Ordinal 98, named as the upper bound of TypeInfoBaseOperations. An operation appended after
    // it must take its place there, or it would lie outside the range the set is declared for.
    IBO_GenerationCours,
};
// The names follow the enumerators one for one, 99 in all. An operation appended to the
// enumeration needs its name appended here, since a name out of place would label the wrong
// ordinal.
TAV_INFO_TYPE_ENUMERATION(
    TypeInfoBaseOperation, u"IBO_NonDefini", u"IBO_Creation", u"IBO_CreationDepuisAncienneBase",
    u"IBO_CreationPourPrepAnneeProfesseur", u"IBO_Conversion", u"IBO_ImportAbsRetBase",
    u"IBO_ImportAbsRetDBF", u"IBO_ImportMoyenne", u"IBO_ImportFichiersAppreciation",
    u"IBO_ImportMaquette", u"IBO_ImportAsciiEleve", u"IBO_ImportAsciiLienGroupeEleve",
    u"IBO_ImportOrientation", u"IBO_ImportMotifAbsRet", u"IBO_ImportAppreciation",
    u"IBO_ImportInspecteurs", u"IBO_ImportDisciplines", u"IBO_ImportLoginsMDPProfs",
    u"IBO_ImportLoginsMDPResponsables", u"IBO_ImportLoginsMDPEleves",
    u"IBO_ImportLoginsMDPPersonnels", u"IBO_ImportLoginsMDPInspecteurs", u"IBO_CreationGEP",
    u"IBO_ImportGEPEleve", u"IBO_ImportGEPMajEleve", u"IBO_ImportGEPOrientation",
    u"IBO_ImportGEPAbsRet", u"IBO_ImportGEPMajProf", u"IBO_ImportGEPProf", u"IBO_CreationTAV",
    u"IBO_ImportTAV", u"IBO_ImportTAVMajEleve", u"IBO_ImportTAVEleve",
    u"IBO_ImportTAVAffectationEleve", u"IBO_ImportTAVGroupesGAEVEleve", u"IBO_ImportTAVMajProf",
    u"IBO_ImportTAVAbsProf", u"IBO_ImportTAVProf", u"IBO_ImportTAVConseil", u"IBO_ImportTAVAuto",
    u"IBO_ImportCOBAAbs", u"IBO_CreationQa", u"IBO_ImportQa", u"IBO_ImportQaMajEleve",
    u"IBO_ImportQaEleve", u"IBO_ImportQaAffectationEleve", u"IBO_ImportQaAuto", u"IBO_CreationVUZ",
    u"IBO_ImportVUZ", u"IBO_ImportVUZMaj", u"IBO_CreationSTS", u"IBO_ImportSTSMaj",
    u"IBO_CreationSTS2emeEtablissement", u"IBO_ImportSTSCorrespondance",
    u"IBO_ImportSTSMajEtNouveaux", u"IBO_ImportSTSNouveaux", u"IBO_STSFusionDesEtablissements",
    u"IBO_ImportVUZCodification", u"IBO_ImportVUZMajEtNouveaux", u"IBO_CreationVUZEtAppartenance",
    u"IBO_ImportVUZEtAppartenance", u"IBO_ImportVUZMajEtAppartenance",
    u"IBO_ImportVUZMajEtNouveauxEtAppartenance", u"IBO_Fusion", u"IBO_ConversionGrilleHoraire",
    u"IBO_ModificationAnneeScolaire", u"IBO_ChangementAnneeScolaire", u"IBO_CreationPROECO",
    u"IBO_ImportPROECOMaj", u"IBO_CreationPROECO2emeEtablissement",
    u"IBO_ImportPROECOCorrespondance", u"IBO_ImportPROECOMajEtNouveaux",
    u"IBO_ImportPROECONouveaux", u"IBO_PROECOFusionDesEtablissements", u"IBO_ImportAscii",
    u"IBO_ImportEmploiDuTemps", u"IBO_CalculCours", u"IBO_CalculConseil", u"IBO_CalculRencontre",
    u"IBO_OptimisationEmploiDuTemps", u"IBO_OptimisationPermanence", u"IBO_ImportAutreBase",
    u"IBO_ImportAutreBaseAutorisation", u"IBO_ImportAutreBaseBulletin",
    u"IBO_ImportAutreBaseCahierDeTexte", u"IBO_ImportAutreBasePublipostage",
    u"IBO_ImportAutreBaseCompetence", u"IBO_ImportAutreBaseEmail",
    u"IBO_ImportAutreBaseEtablissement", u"IBO_ImportAutreBaseIdentifiantEtMdp",
    u"IBO_ImportAutreBaseInspecteurPedagogique", u"IBO_ImportAutreBaseMenuCantine",
    u"IBO_ImportAutreBaseOrientation", u"IBO_ImportAutreBasePhoto",
    u"IBO_ImportAutreBaseProgression", u"IBO_ImportAutreBaseStage",
    u"IBO_ImportAutreBaseDirIzirorar", u"IBO_RepartitionCoursDansGroupeSalle",
    u"IBO_GenerationCours")
using TypeInfoBaseOperations =
    TEnsembleDe<TypeInfoBaseOperation, IBO_NonDefini, IBO_GenerationCours>;
// 0 and 98 repeat the ordinals of IBO_NonDefini and IBO_GenerationCours as plain numbers, so they
// do not follow the enumeration by themselves. Change them together with the bounds of the set
// above.
TAV_INFO_TYPE_ENSEMBLE(TypeInfoBaseOperations, TypeInfoBaseOperation, 0, 98)

// The application that performed an operation.
struct TypeInfoBaseApplication {
    TypeInfoBaseVersion Version;
    QString IDNomProduit;
    // Starts at ordinal 0, a real type. Code that does not know the application has to set
    // IBTA_NonDefini itself.
    TypeInfoBaseTypeApplication TypeAppli = IBTA_Dodudadiv;
    TypeInfoBasePaysDistribution PaysDistribution = IBP_FRANCE;
    // The title with its version, as the application shows it.
    QString TitreApplication;
};
// Version is a record registered above, so its four numbers are described by that registration and
// not repeated here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoBaseApplication, TAV_CHAMP(Version), TAV_CHAMP(IDNomProduit),
                             TAV_CHAMP(TypeAppli), TAV_CHAMP(PaysDistribution),
                             TAV_CHAMP(TitreApplication))

// Ordinals 1 to 9 keep their ordinal; anything else is France.
TypeInfoBasePaysDistribution PaysDistributionVersInfoBase(TypePaysDistribution APays);
// The kinds without a journal value, and any ordinal out of range, give IBTA_NonDefini.
TypeInfoBaseTypeApplication GenreApplicationVersInfoBase(TypeGenreApplicationOrlek AGenre);
// IBTA_NonDefini, and any ordinal out of range, give GAI_Indefini.
TypeGenreApplicationOrlek InfoBaseVersGenreApplication(TypeInfoBaseTypeApplication AType);
