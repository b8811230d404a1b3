/*
 * Describes how a pupil is laid out in storage, in four record types chosen by base version, with
 * one table class for each. The records embed sub-records for birth and schooling and hold their
 * references as stored identifiers, which the converters turn into the Numero fields of TypeEleve.
 * TNetEleve converts both ways, while the three older classes override reading alone, so that data
 * of any age ends up in the same TypeEleve. TInstanciateurEleve selects the class, and the older
 * records must keep their shape for as long as their bases are to be read.
 */
#pragma once

#include "stored/eleves/NetInfoNaissance.h"
#include "stored/socle/NetViVur.h"

#include "school/classes/Eleve.h"

#include <QString>

#include <cstdint>

// "ELEVE": the pupils, in four layouts, enciphered from 27. The extraction mark is never
// stored. Both first logins and, from 26, the exit authorisation are required; every other
// reference may be 0. The Sconet and private identifiers are copied as they are.

struct TypeNetScolariteActive {
    // Translated through XiMEF into the article's NumeroMEF; like the other references here, it is
    // never copied directly.
    uint32_t IdentMEF;
    bool Redoublant;
    uint32_t IdentRegimeEleve;
    uint32_t IdentStatutEleve;
    // The one required reference of this record. It has a table of its own in the converters,
    // because the older record below has no such member.
    uint32_t IdentAutorisationSortie;
    // Date members are declared with TAV_CHAMP_DATE in the description that follows, and the
    // others with TAV_CHAMP; a new date must keep to this.
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
// Lists the members in the order of the struct. The two must change together.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetScolariteActive, TAV_CHAMP(IdentMEF), TAV_CHAMP(Redoublant),
                             TAV_CHAMP(IdentRegimeEleve), TAV_CHAMP(IdentStatutEleve),
                             TAV_CHAMP(IdentAutorisationSortie), TAV_CHAMP_DATE(DateDebutScolarite),
                             TAV_CHAMP_DATE(DateFinScolarite))

// Below 26 the exit setting was a regime of its own, no longer kept.
struct TypeNetScolariteActiveAvant26 {
    // Shares its name with the member of the later record, which lets one templated reference
    // table serve both.
    uint32_t IdentMEF;
    bool Redoublant;
    uint32_t IdentRegimeEleve;
    // Never read, but it holds its place between the regime and the status. It cannot be treated
    // as the later IdentAutorisationSortie, which refers to something else and comes after the
    // status.
    uint32_t IdentRegimeSortie;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
// Differs from the later description by IdentRegimeSortie and by the absence of
// IdentAutorisationSortie; the dates close both.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetScolariteActiveAvant26, TAV_CHAMP(IdentMEF),
                             TAV_CHAMP(Redoublant), TAV_CHAMP(IdentRegimeEleve),
                             TAV_CHAMP(IdentRegimeSortie), TAV_CHAMP(IdentStatutEleve),
                             TAV_CHAMP_DATE(DateDebutScolarite), TAV_CHAMP_DATE(DateFinScolarite))

struct TypeNetScolaritePrecedente {
    // This record is embedded unchanged by all four layouts, so altering it would alter how bases
    // of every version are read.
    uint32_t IdentMEF;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
    // A reference that the active schooling does not have, translated through XiEtablissement, the
    // same table as the pupil's last establishment.
    uint32_t IdentEtablissement;
    // The class is kept as text and not as a reference, so it is copied without any lookup.
    QString NomClasse;
};
// The order is that of the struct, with the establishment after the dates and not next to the
// other references.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetScolaritePrecedente, TAV_CHAMP(IdentMEF),
                             TAV_CHAMP(IdentStatutEleve), TAV_CHAMP_DATE(DateDebutScolarite),
                             TAV_CHAMP_DATE(DateFinScolarite), TAV_CHAMP(IdentEtablissement),
                             TAV_CHAMP(NomClasse))

// NumeroMEF holds the level's identifier, whatever its name says.
struct TypeNetScolaritePrevisionnelle {
    // Goes through a reference table in both directions. Copying it straight into the article's
    // member of the same name would compile, but would store an identifier where a translated
    // number is expected.
    uint32_t NumeroMEF;
    bool Redoublant;
    // The three assessments share one type and are copied as they are, without translation.
    TypeEvalCritere NiveauScolaire;
    TypeEvalCritere Comportement;
    TypeEvalCritere Absenteisme;
};
// Embedded by the layouts from 26 on, so a change here affects three of the four.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetScolaritePrevisionnelle, TAV_CHAMP(NumeroMEF),
                             TAV_CHAMP(Redoublant), TAV_CHAMP(NiveauScolaire),
                             TAV_CHAMP(Comportement), TAV_CHAMP(Absenteisme))

struct TypeNetEleve {
    // The member names matter as much as the order: the templates in the converters reach these
    // fields by name, and the same names must appear in the other layouts for the common copy to
    // compile.
    uint32_t Ident;
    uint32_t IdentCivilite;
    QString Nom;
    // Present from 27 on. Since two layouts lack it, it is copied by the individual converters and
    // not by the common copy.
    QString NomDeNaissance;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroNational;
    // A sub-record with references of its own, translated through ReferencesNaissance and not
    // through the pupil's main table.
    TypeNetInfoNaissance InfoNaissance;
    uint32_t IdentCoordonnees;
    // The form used from 26 on, which includes the exit authorisation.
    TypeNetScolariteActive ScolariteActive;
    TypeNetScolaritePrecedente ScolaritePrecedente;
    uint32_t IdentDefautEtablissementBase;
    TDateTime DateEntreeEtablissement;
    // 0 stands for no leaving date. In this layout it has no effect on the access flag at the end
    // of the record; in the older ones it decides it.
    TDateTime DateSortieEtablissement;
    uint32_t IdentDernierEtablissement;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TypeInfoParents InfoParents;
    bool AdhesionTransport;
    uint32_t IdentExamenScolaire;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    uint32_t IdentDossierMedical;
    bool Appel;
    // This login and the next are required references. The three logins after them look in the
    // same table, XiAuthentifiant, but may be 0.
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantIManuel;
    uint32_t IdentAuthentifiantImportENT;
    bool RencontresSepareesDesResponsables;
    Type3Etats APER;
    TDateTime DateAPER;
    Type3Etats ASSR1;
    TDateTime DateASSR1;
    Type3Etats ASSR2;
    TDateTime DateASSR2;
    Type3Etats APS;
    TDateTime DateAPS;
    Type3Etats PSC1;
    TDateTime DatePSC1;
    // Has a number and a key, copied separately by the common copy.
    TypeNetNumeroSecuriteSociale NumeroSecuriteSociale;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    QString NomDivisionGEP;
    uint32_t IdentEleveGEP;
    uint32_t IdentSconet;
    QString NumeroDansEtablissement;
    uint32_t IdPrv;
    TDateTime DateModifSconet;
    // Called IdentVeziDaz below 26; either name fills the article's NumeroO365.
    uint32_t IdentO365;
    uint32_t IdentMutuelle;
    Type3Etats CotisationMutuelle;
    uint32_t IdentRaisonNonCotisationMutuelle;
    // Points to a record in XiFichierExterne, so the photo itself is not part of the pupil's
    // record.
    uint32_t IdentFichierExternePhoto;
    QString NumeroChambre;
    QString Dortoir;
    QString IdentifiantSelf;
    uint32_t IdentFiliere;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleEleve ModificationsSiecle;
    // Plain values and one reference, handled in two steps when reading and again when writing.
    TypeNetScolaritePrevisionnelle ScolaritePrevisionnelle;
    // Stored from 27 on; for older bases the converters set it to false.
    bool InterdictionReponseMessage;
    // Stored by this layout alone. Reading an older base derives it from the leaving date, and
    // writing then records the result as a plain flag.
    bool AccesEspaceEleve;
};
// Follows the declaration order of the struct, sub-records included. Each nested type brings its
// own description, and the dates again use TAV_CHAMP_DATE.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom),
    TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2), TAV_CHAMP(Prenom3),
    TAV_CHAMP(NumeroNational), TAV_CHAMP(InfoNaissance), TAV_CHAMP(IdentCoordonnees),
    TAV_CHAMP(ScolariteActive), TAV_CHAMP(ScolaritePrecedente),
    TAV_CHAMP(IdentDefautEtablissementBase), TAV_CHAMP_DATE(DateEntreeEtablissement),
    TAV_CHAMP_DATE(DateSortieEtablissement), TAV_CHAMP(IdentDernierEtablissement),
    TAV_CHAMP(IdentProvenance), TAV_CHAMP(IdentMotifDeSortie), TAV_CHAMP(InfoParents),
    TAV_CHAMP(AdhesionTransport), TAV_CHAMP(IdentExamenScolaire), TAV_CHAMP(RegimeHebdomadaire),
    TAV_CHAMP(IdentDossierMedical), TAV_CHAMP(Appel), TAV_CHAMP(IdentAuthentifiant),
    TAV_CHAMP(IdentAuthentifiantENT), TAV_CHAMP(IdentAuthentifiantCAS),
    TAV_CHAMP(IdentAuthentifiantIManuel), TAV_CHAMP(IdentAuthentifiantImportENT),
    TAV_CHAMP(RencontresSepareesDesResponsables), TAV_CHAMP(APER), TAV_CHAMP_DATE(DateAPER),
    TAV_CHAMP(ASSR1), TAV_CHAMP_DATE(DateASSR1), TAV_CHAMP(ASSR2), TAV_CHAMP_DATE(DateASSR2),
    TAV_CHAMP(APS), TAV_CHAMP_DATE(DateAPS), TAV_CHAMP(PSC1), TAV_CHAMP_DATE(DatePSC1),
    TAV_CHAMP(NumeroSecuriteSociale), TAV_CHAMP(IdentCompagnieAssurance),
    TAV_CHAMP(PoliceAssurance), TAV_CHAMP(NomDivisionGEP), TAV_CHAMP(IdentEleveGEP),
    TAV_CHAMP(IdentSconet), TAV_CHAMP(NumeroDansEtablissement), TAV_CHAMP(IdPrv),
    TAV_CHAMP_DATE(DateModifSconet), TAV_CHAMP(IdentO365), TAV_CHAMP(IdentMutuelle),
    TAV_CHAMP(CotisationMutuelle), TAV_CHAMP(IdentRaisonNonCotisationMutuelle),
    TAV_CHAMP(IdentFichierExternePhoto), TAV_CHAMP(NumeroChambre), TAV_CHAMP(Dortoir),
    TAV_CHAMP(IdentifiantSelf), TAV_CHAMP(IdentFiliere), TAV_CHAMP_DATE(DateImportSiecle),
    TAV_CHAMP(ModificationsSiecle), TAV_CHAMP(ScolaritePrevisionnelle),
    TAV_CHAMP(InterdictionReponseMessage), TAV_CHAMP(AccesEspaceEleve))

// From 27 to 2017: two options and a kiosk identifier, never read; no pupils' space flag.
struct TypeNetEleveAvant2017 {
    // Apart from the members named above, the sequence is that of the current record, and the
    // shared reader relies on the names being identical.
    uint32_t Ident;
    uint32_t IdentCivilite;
    QString Nom;
    // First appears in this layout, between the two names as in the current one.
    QString NomDeNaissance;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    uint32_t IdentCoordonnees;
    TypeNetScolariteActive ScolariteActive;
    TypeNetScolaritePrecedente ScolaritePrecedente;
    uint32_t IdentDefautEtablissementBase;
    TDateTime DateEntreeEtablissement;
    // Besides being copied, it decides access to the pupils' space: 0 gives access, anything else
    // refuses it.
    TDateTime DateSortieEtablissement;
    uint32_t IdentDernierEtablissement;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TypeInfoParents InfoParents;
    bool AdhesionTransport;
    uint32_t IdentExamenScolaire;
    // Kept with the next member to describe the record as stored, since dropping either would
    // shift what follows; TypeEleve receives neither.
    bool OptionHistoireDesArts;
    bool OptionLangueRegionaleA2;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    uint32_t IdentDossierMedical;
    bool Appel;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantIManuel;
    uint32_t IdentAuthentifiantImportENT;
    bool RencontresSepareesDesResponsables;
    Type3Etats APER;
    TDateTime DateAPER;
    Type3Etats ASSR1;
    TDateTime DateASSR1;
    Type3Etats ASSR2;
    TDateTime DateASSR2;
    Type3Etats APS;
    TDateTime DateAPS;
    Type3Etats PSC1;
    TDateTime DatePSC1;
    TypeNetNumeroSecuriteSociale NumeroSecuriteSociale;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    QString NomDivisionGEP;
    uint32_t IdentEleveGEP;
    uint32_t IdentSconet;
    QString NumeroDansEtablissement;
    uint32_t IdPrv;
    TDateTime DateModifSconet;
    uint32_t IdentO365;
    uint32_t IdentMutuelle;
    Type3Etats CotisationMutuelle;
    uint32_t IdentRaisonNonCotisationMutuelle;
    uint32_t IdentFichierExternePhoto;
    QString NumeroChambre;
    QString Dortoir;
    QString IdentifiantSelf;
    uint32_t IdentFiliere;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleEleve ModificationsSiecle;
    // Read exactly as in the current layout, through LirePrevisionnelle.
    TypeNetScolaritePrevisionnelle ScolaritePrevisionnelle;
    // Sits between the forecast schooling and the reply ban, so it must stay declared although
    // nothing uses its value.
    QString IDKiosque;
    // Last member of this layout. The current one adds the access flag after it.
    bool InterdictionReponseMessage;
};
// The two options and IDKiosque have to be listed although no converter reads them, because they
// are part of the stored record.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetEleveAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom),
    TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2), TAV_CHAMP(Prenom3),
    TAV_CHAMP(NumeroNational), TAV_CHAMP(InfoNaissance), TAV_CHAMP(IdentCoordonnees),
    TAV_CHAMP(ScolariteActive), TAV_CHAMP(ScolaritePrecedente),
    TAV_CHAMP(IdentDefautEtablissementBase), TAV_CHAMP_DATE(DateEntreeEtablissement),
    TAV_CHAMP_DATE(DateSortieEtablissement), TAV_CHAMP(IdentDernierEtablissement),
    TAV_CHAMP(IdentProvenance), TAV_CHAMP(IdentMotifDeSortie), TAV_CHAMP(InfoParents),
    TAV_CHAMP(AdhesionTransport), TAV_CHAMP(IdentExamenScolaire), TAV_CHAMP(OptionHistoireDesArts),
    TAV_CHAMP(OptionLangueRegionaleA2), TAV_CHAMP(RegimeHebdomadaire),
    TAV_CHAMP(IdentDossierMedical), TAV_CHAMP(Appel), TAV_CHAMP(IdentAuthentifiant),
    TAV_CHAMP(IdentAuthentifiantENT), TAV_CHAMP(IdentAuthentifiantCAS),
    TAV_CHAMP(IdentAuthentifiantIManuel), TAV_CHAMP(IdentAuthentifiantImportENT),
    TAV_CHAMP(RencontresSepareesDesResponsables), TAV_CHAMP(APER), TAV_CHAMP_DATE(DateAPER),
    TAV_CHAMP(ASSR1), TAV_CHAMP_DATE(DateASSR1), TAV_CHAMP(ASSR2), TAV_CHAMP_DATE(DateASSR2),
    TAV_CHAMP(APS), TAV_CHAMP_DATE(DateAPS), TAV_CHAMP(PSC1), TAV_CHAMP_DATE(DatePSC1),
    TAV_CHAMP(NumeroSecuriteSociale), TAV_CHAMP(IdentCompagnieAssurance),
    TAV_CHAMP(PoliceAssurance), TAV_CHAMP(NomDivisionGEP), TAV_CHAMP(IdentEleveGEP),
    TAV_CHAMP(IdentSconet), TAV_CHAMP(NumeroDansEtablissement), TAV_CHAMP(IdPrv),
    TAV_CHAMP_DATE(DateModifSconet), TAV_CHAMP(IdentO365), TAV_CHAMP(IdentMutuelle),
    TAV_CHAMP(CotisationMutuelle), TAV_CHAMP(IdentRaisonNonCotisationMutuelle),
    TAV_CHAMP(IdentFichierExternePhoto), TAV_CHAMP(NumeroChambre), TAV_CHAMP(Dortoir),
    TAV_CHAMP(IdentifiantSelf), TAV_CHAMP(IdentFiliere), TAV_CHAMP_DATE(DateImportSiecle),
    TAV_CHAMP(ModificationsSiecle), TAV_CHAMP(ScolaritePrevisionnelle), TAV_CHAMP(IDKiosque),
    TAV_CHAMP(InterdictionReponseMessage))

// 26: no birth name nor reply ban; the partner identifier after the national changes.
struct TypeNetEleveAvant27 {
    // Read by TNetEleveAvant27, which covers 26 up to but not including 27. Its tables are the
    // last that are not enciphered.
    uint32_t Ident;
    uint32_t IdentCivilite;
    // Followed directly by the first name. The converter therefore has no birth name to assign.
    QString Nom;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    uint32_t IdentCoordonnees;
    // Already the newer form with the exit authorisation, which is why this layout can share its
    // reader with the one that follows it.
    TypeNetScolariteActive ScolariteActive;
    TypeNetScolaritePrecedente ScolaritePrecedente;
    uint32_t IdentDefautEtablissementBase;
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement;
    uint32_t IdentDernierEtablissement;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TypeInfoParents InfoParents;
    bool AdhesionTransport;
    uint32_t IdentExamenScolaire;
    // As in the next layout, the two options are declared for their place and not converted.
    bool OptionHistoireDesArts;
    bool OptionLangueRegionaleA2;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    uint32_t IdentDossierMedical;
    bool Appel;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantIManuel;
    uint32_t IdentAuthentifiantImportENT;
    bool RencontresSepareesDesResponsables;
    Type3Etats APER;
    TDateTime DateAPER;
    Type3Etats ASSR1;
    TDateTime DateASSR1;
    Type3Etats ASSR2;
    TDateTime DateASSR2;
    Type3Etats APS;
    TDateTime DateAPS;
    Type3Etats PSC1;
    TDateTime DatePSC1;
    TypeNetNumeroSecuriteSociale NumeroSecuriteSociale;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    QString NomDivisionGEP;
    uint32_t IdentEleveGEP;
    uint32_t IdentSconet;
    QString NumeroDansEtablissement;
    uint32_t IdPrv;
    TDateTime DateModifSconet;
    // Already under its current name, which the shared reader for 26 to 2017 depends on.
    uint32_t IdentO365;
    uint32_t IdentMutuelle;
    Type3Etats CotisationMutuelle;
    uint32_t IdentRaisonNonCotisationMutuelle;
    uint32_t IdentFichierExternePhoto;
    QString NumeroChambre;
    QString Dortoir;
    QString IdentifiantSelf;
    uint32_t IdentFiliere;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleEleve ModificationsSiecle;
    // Not copied into the article: the converter hands it over with RP_Eleve. Its place before the
    // forecast schooling is specific to this layout.
    QString IDPartenaire;
    TypeNetScolaritePrevisionnelle ScolaritePrevisionnelle;
    // Ends the record here, as there is no reply ban to follow it.
    QString IDKiosque;
};
// IDPartenaire has to stay between the Siecle changes and the forecast schooling, as in the
// struct.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetEleveAvant27, TAV_CHAMP(Ident), TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom),
    TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2), TAV_CHAMP(Prenom3), TAV_CHAMP(NumeroNational),
    TAV_CHAMP(InfoNaissance), TAV_CHAMP(IdentCoordonnees), TAV_CHAMP(ScolariteActive),
    TAV_CHAMP(ScolaritePrecedente), TAV_CHAMP(IdentDefautEtablissementBase),
    TAV_CHAMP_DATE(DateEntreeEtablissement), TAV_CHAMP_DATE(DateSortieEtablissement),
    TAV_CHAMP(IdentDernierEtablissement), TAV_CHAMP(IdentProvenance), TAV_CHAMP(IdentMotifDeSortie),
    TAV_CHAMP(InfoParents), TAV_CHAMP(AdhesionTransport), TAV_CHAMP(IdentExamenScolaire),
    TAV_CHAMP(OptionHistoireDesArts), TAV_CHAMP(OptionLangueRegionaleA2),
    TAV_CHAMP(RegimeHebdomadaire), TAV_CHAMP(IdentDossierMedical), TAV_CHAMP(Appel),
    TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
    TAV_CHAMP(IdentAuthentifiantCAS), TAV_CHAMP(IdentAuthentifiantIManuel),
    TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(RencontresSepareesDesResponsables),
    TAV_CHAMP(APER), TAV_CHAMP_DATE(DateAPER), TAV_CHAMP(ASSR1), TAV_CHAMP_DATE(DateASSR1),
    TAV_CHAMP(ASSR2), TAV_CHAMP_DATE(DateASSR2), TAV_CHAMP(APS), TAV_CHAMP_DATE(DateAPS),
    TAV_CHAMP(PSC1), TAV_CHAMP_DATE(DatePSC1), TAV_CHAMP(NumeroSecuriteSociale),
    TAV_CHAMP(IdentCompagnieAssurance), TAV_CHAMP(PoliceAssurance), TAV_CHAMP(NomDivisionGEP),
    TAV_CHAMP(IdentEleveGEP), TAV_CHAMP(IdentSconet), TAV_CHAMP(NumeroDansEtablissement),
    TAV_CHAMP(IdPrv), TAV_CHAMP_DATE(DateModifSconet), TAV_CHAMP(IdentO365),
    TAV_CHAMP(IdentMutuelle), TAV_CHAMP(CotisationMutuelle),
    TAV_CHAMP(IdentRaisonNonCotisationMutuelle), TAV_CHAMP(IdentFichierExternePhoto),
    TAV_CHAMP(NumeroChambre), TAV_CHAMP(Dortoir), TAV_CHAMP(IdentifiantSelf),
    TAV_CHAMP(IdentFiliere), TAV_CHAMP_DATE(DateImportSiecle), TAV_CHAMP(ModificationsSiecle),
    TAV_CHAMP(IDPartenaire), TAV_CHAMP(ScolaritePrevisionnelle), TAV_CHAMP(IDKiosque))

// Below 26: the older schooling record, the cloud account under its older name, no forecast
// schooling nor kiosk identifier.
struct TypeNetEleveAvant26 {
    // Covers every version under 26, with no earlier layout to fall back on.
    uint32_t Ident;
    uint32_t IdentCivilite;
    QString Nom;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    uint32_t IdentCoordonnees;
    // The one sub-record whose type differs from the other layouts. The reader finds the matching
    // reference table from this type, so no extra argument is needed.
    TypeNetScolariteActiveAvant26 ScolariteActive;
    TypeNetScolaritePrecedente ScolaritePrecedente;
    uint32_t IdentDefautEtablissementBase;
    TDateTime DateEntreeEtablissement;
    // Decides access to the pupils' space as in the other older layouts, though through a line in
    // this layout's own converter.
    TDateTime DateSortieEtablissement;
    uint32_t IdentDernierEtablissement;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TypeInfoParents InfoParents;
    bool AdhesionTransport;
    uint32_t IdentExamenScolaire;
    // Unread like the option after it, and needed for the same reason: the members behind them
    // must keep their position.
    bool OptionHistoireDesArts;
    bool OptionLangueRegionaleA2;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    uint32_t IdentDossierMedical;
    bool Appel;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantIManuel;
    uint32_t IdentAuthentifiantImportENT;
    bool RencontresSepareesDesResponsables;
    Type3Etats APER;
    TDateTime DateAPER;
    Type3Etats ASSR1;
    TDateTime DateASSR1;
    Type3Etats ASSR2;
    TDateTime DateASSR2;
    Type3Etats APS;
    TDateTime DateAPS;
    Type3Etats PSC1;
    TDateTime DatePSC1;
    TypeNetNumeroSecuriteSociale NumeroSecuriteSociale;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    QString NomDivisionGEP;
    uint32_t IdentEleveGEP;
    uint32_t IdentSconet;
    QString NumeroDansEtablissement;
    uint32_t IdPrv;
    TDateTime DateModifSconet;
    // Passed by name to the shared reader as a template argument, the only reference of the main
    // record that needs this.
    uint32_t IdentVeziDaz;
    uint32_t IdentMutuelle;
    Type3Etats CotisationMutuelle;
    uint32_t IdentRaisonNonCotisationMutuelle;
    uint32_t IdentFichierExternePhoto;
    QString NumeroChambre;
    QString Dortoir;
    QString IdentifiantSelf;
    uint32_t IdentFiliere;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleEleve ModificationsSiecle;
    // Last member here, while in 26 the forecast schooling and the kiosk identifier come after it.
    QString IDPartenaire;
};
// Uses the older name of the cloud account and ends with the partner identifier. Adding the later
// members here would describe data that these bases do not hold.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetEleveAvant26, TAV_CHAMP(Ident), TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom),
    TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2), TAV_CHAMP(Prenom3), TAV_CHAMP(NumeroNational),
    TAV_CHAMP(InfoNaissance), TAV_CHAMP(IdentCoordonnees), TAV_CHAMP(ScolariteActive),
    TAV_CHAMP(ScolaritePrecedente), TAV_CHAMP(IdentDefautEtablissementBase),
    TAV_CHAMP_DATE(DateEntreeEtablissement), TAV_CHAMP_DATE(DateSortieEtablissement),
    TAV_CHAMP(IdentDernierEtablissement), TAV_CHAMP(IdentProvenance), TAV_CHAMP(IdentMotifDeSortie),
    TAV_CHAMP(InfoParents), TAV_CHAMP(AdhesionTransport), TAV_CHAMP(IdentExamenScolaire),
    TAV_CHAMP(OptionHistoireDesArts), TAV_CHAMP(OptionLangueRegionaleA2),
    TAV_CHAMP(RegimeHebdomadaire), TAV_CHAMP(IdentDossierMedical), TAV_CHAMP(Appel),
    TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
    TAV_CHAMP(IdentAuthentifiantCAS), TAV_CHAMP(IdentAuthentifiantIManuel),
    TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(RencontresSepareesDesResponsables),
    TAV_CHAMP(APER), TAV_CHAMP_DATE(DateAPER), TAV_CHAMP(ASSR1), TAV_CHAMP_DATE(DateASSR1),
    TAV_CHAMP(ASSR2), TAV_CHAMP_DATE(DateASSR2), TAV_CHAMP(APS), TAV_CHAMP_DATE(DateAPS),
    TAV_CHAMP(PSC1), TAV_CHAMP_DATE(DatePSC1), TAV_CHAMP(NumeroSecuriteSociale),
    TAV_CHAMP(IdentCompagnieAssurance), TAV_CHAMP(PoliceAssurance), TAV_CHAMP(NomDivisionGEP),
    TAV_CHAMP(IdentEleveGEP), TAV_CHAMP(IdentSconet), TAV_CHAMP(NumeroDansEtablissement),
    TAV_CHAMP(IdPrv), TAV_CHAMP_DATE(DateModifSconet), TAV_CHAMP(IdentVeziDaz),
    TAV_CHAMP(IdentMutuelle), TAV_CHAMP(CotisationMutuelle),
    TAV_CHAMP(IdentRaisonNonCotisationMutuelle), TAV_CHAMP(IdentFichierExternePhoto),
    TAV_CHAMP(NumeroChambre), TAV_CHAMP(Dortoir), TAV_CHAMP(IdentifiantSelf),
    TAV_CHAMP(IdentFiliere), TAV_CHAMP_DATE(DateImportSiecle), TAV_CHAMP(ModificationsSiecle),
    TAV_CHAMP(IDPartenaire))

class TNetEleve : public TNetViVurType<TypeEleve, TypeNetEleve> {
    // The class is declared under TNetViVur, and the template base in between is not named; the
    // three older classes do the same.
    TAV_CLASSE(TNetEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Fills the article from the plain fields, the references and the three fields that are not
    // common to all layouts. The flag has no influence on the result.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleve &ANet, TypeEleve &AArticle,
                            uint8_t AFlag) override;
    // The only conversion towards storage in these classes. It resets ANet before filling it, so
    // the caller need not prepare the record; neither the flag nor the number is used.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEleve &AArticle, TypeNetEleve &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// The older layouts open the pupils' space exactly to those without a leaving date.
class TNetEleveAvant2017 : public TNetViVurTypeAncien<TypeEleve, TypeNetEleveAvant2017> {
    // Derives from TNetViVurTypeAncien and not TNetViVurType, and so has a single conversion to
    // define.
    TAV_CLASSE(TNetEleveAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Delegates to the reader shared with 26, then copies the birth name and the reply ban.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveAvant2017 &ANet,
                            TypeEleve &AArticle, uint8_t AFlag) override;
};

// 25 and 26 hand their partner identifier to the table's action.
class TNetEleveAvant27 : public TNetViVurTypeAncien<TypeEleve, TypeNetEleveAvant27> {
    // Chosen for versions from 26 up to 27, the bound itself excluded.
    TAV_CLASSE(TNetEleveAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Uses the same shared reader as the later layout, then sets the reply ban to false and hands
    // over the partner identifier.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveAvant27 &ANet,
                            TypeEleve &AArticle, uint8_t AFlag) override;
};

// Every pupil gets the yearly exit authorisation, made before the table is read.
class TNetEleveAvant26 : public TNetViVurTypeAncien<TypeEleve, TypeNetEleveAvant26> {
    // The only class here that needs a step before reading, since its rows hold no exit
    // authorisation and the replacement must already exist.
    TAV_CLASSE(TNetEleveAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Runs the inherited step first and returns its errors, then has the initial exit
    // authorisations processed if there is a base.
    TPtr<IErreur> AvantLectureTable() override;
    // Looks up the yearly authorisation for each row and falls back to 0 when the base or its
    // authorisation table is absent.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveAvant26 &ANet,
                            TypeEleve &AArticle, uint8_t AFlag) override;
};

// Stored in every base; enciphered from 27; the partner identifiers of 25 and 26 recovered.
struct TInstanciateurEleve {
    // May return null when no table is created, so the caller has to check. ATaille and AOption
    // are passed through unchanged.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
