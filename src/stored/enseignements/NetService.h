/*
 * Describes how teaching services are laid out in a saved base and declares the classes that
 * convert them to and from the in-memory article. Each layout is a plain struct, followed by a
 * macro listing its fields and a net table class built on that struct. The current class converts
 * both ways, the older one declares only the reading side. The factory decides which of them
 * serves a given base.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/Service.h"

#include <cstdint>

// "SERVICE": a teaching service, its subject (a sub-subject for a sub-service) and teacher
// required, and a class or a group: the class is required exactly when the group is 0, and the
// reverse, so a service naming neither fails twice. The father and attachment keep stored
// identifiers in memory too; Visible is not stored and reads true.
struct TypeNetService {
    // Identifier of the service itself, carried over unchanged in both directions;
    // IdentServicePere and IdentServiceRattachement hold values of this kind.
    uint32_t Ident;
    // True for a service on a subject, false for one on a sub-subject. It also decides which table
    // IdentMatiere refers to, so the two must be read and written together.
    bool EstService;
    bool AfficherSurMatiere;
    bool AfficherSousMatiere;
    bool AfficherMoyenneSousMatiere;
    bool AfficherProfResponsable;
    bool AfficherProfSousMatiere;
    bool AfficherToutProfSurLigneResponsable;
    bool AfficherMatiereProfSurMemeLigne;
    bool AfficherMatiereSousService;
    bool AvecMoyenneMatiere;
    bool AfficherMoyenneRegroupement;
    bool AppreciationParSousService;
    bool Facultatif;
    bool EstPersonnalise;
    // These two are copied without translation, so code using them in memory must search by
    // identifier, not by row number.
    uint32_t IdentServicePere;
    uint32_t IdentServiceRattachement;
    // Optional, unlike the subject and the teacher.
    uint32_t IdentSurMatiere;
    // An identifier in the subject table when EstService is true, in the sub-subject table
    // otherwise. The same value can therefore name two different things.
    uint32_t IdentMatiere;
    uint32_t IdentProfesseur;
    // Either this or IdentGroupe may be 0; when both are set, both are translated and neither is
    // required.
    uint32_t IdentClasse;
    uint32_t IdentGroupe;
    uint32_t IdentRelationMatiereMEFGEP; // no longer used: ignored, written 0
    uint32_t OrdreRegroupement;
    uint32_t OrdreDansRegroupement;
    uint32_t OrdreDansReleve;
    TypeDuree VolumeHoraire;
    bool EstEnCoEnseignement;
    bool EstIssuDeCoEnseignement;
    bool VisibleDansReleve;
    // The only field the layout below 27 lacks.
    bool SansNotes;
};
// Names every field of the struct in declaration order. A field added to the struct needs its
// entry here at the same place.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetService, TAV_CHAMP(Ident), TAV_CHAMP(EstService), TAV_CHAMP(AfficherSurMatiere),
    TAV_CHAMP(AfficherSousMatiere), TAV_CHAMP(AfficherMoyenneSousMatiere),
    TAV_CHAMP(AfficherProfResponsable), TAV_CHAMP(AfficherProfSousMatiere),
    TAV_CHAMP(AfficherToutProfSurLigneResponsable), TAV_CHAMP(AfficherMatiereProfSurMemeLigne),
    TAV_CHAMP(AfficherMatiereSousService), TAV_CHAMP(AvecMoyenneMatiere),
    TAV_CHAMP(AfficherMoyenneRegroupement), TAV_CHAMP(AppreciationParSousService),
    TAV_CHAMP(Facultatif), TAV_CHAMP(EstPersonnalise), TAV_CHAMP(IdentServicePere),
    TAV_CHAMP(IdentServiceRattachement), TAV_CHAMP(IdentSurMatiere), TAV_CHAMP(IdentMatiere),
    TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentGroupe),
    TAV_CHAMP(IdentRelationMatiereMEFGEP), TAV_CHAMP(OrdreRegroupement),
    TAV_CHAMP(OrdreDansRegroupement), TAV_CHAMP(OrdreDansReleve), TAV_CHAMP(VolumeHoraire),
    TAV_CHAMP(EstEnCoEnseignement), TAV_CHAMP(EstIssuDeCoEnseignement),
    TAV_CHAMP(VisibleDansReleve), TAV_CHAMP(SansNotes))

// Below 27: no SansNotes (false).
struct TypeNetServiceAvant27_0_0 {
    // The field names must stay identical to those of TypeNetService, because the shared reading
    // template accesses both structs by name. Being the shape of bases already saved, this struct
    // should not follow later changes of the current one.
    uint32_t Ident;
    bool EstService;
    bool AfficherSurMatiere;
    bool AfficherSousMatiere;
    bool AfficherMoyenneSousMatiere;
    bool AfficherProfResponsable;
    bool AfficherProfSousMatiere;
    bool AfficherToutProfSurLigneResponsable;
    bool AfficherMatiereProfSurMemeLigne;
    bool AfficherMatiereSousService;
    bool AvecMoyenneMatiere;
    bool AfficherMoyenneRegroupement;
    bool AppreciationParSousService;
    bool Facultatif;
    bool EstPersonnalise;
    uint32_t IdentServicePere;
    uint32_t IdentServiceRattachement;
    uint32_t IdentSurMatiere;
    uint32_t IdentMatiere;
    uint32_t IdentProfesseur;
    uint32_t IdentClasse;
    uint32_t IdentGroupe;
    // Keeps its place in the layout although the reader makes no use of it.
    uint32_t IdentRelationMatiereMEFGEP;
    uint32_t OrdreRegroupement;
    uint32_t OrdreDansRegroupement;
    uint32_t OrdreDansReleve;
    TypeDuree VolumeHoraire;
    bool EstEnCoEnseignement;
    bool EstIssuDeCoEnseignement;
    bool VisibleDansReleve;
};
// Same list as for the current layout, without SansNotes at the end.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetServiceAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(EstService),
    TAV_CHAMP(AfficherSurMatiere), TAV_CHAMP(AfficherSousMatiere),
    TAV_CHAMP(AfficherMoyenneSousMatiere), TAV_CHAMP(AfficherProfResponsable),
    TAV_CHAMP(AfficherProfSousMatiere), TAV_CHAMP(AfficherToutProfSurLigneResponsable),
    TAV_CHAMP(AfficherMatiereProfSurMemeLigne), TAV_CHAMP(AfficherMatiereSousService),
    TAV_CHAMP(AvecMoyenneMatiere), TAV_CHAMP(AfficherMoyenneRegroupement),
    TAV_CHAMP(AppreciationParSousService), TAV_CHAMP(Facultatif), TAV_CHAMP(EstPersonnalise),
    TAV_CHAMP(IdentServicePere), TAV_CHAMP(IdentServiceRattachement), TAV_CHAMP(IdentSurMatiere),
    TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentClasse),
    TAV_CHAMP(IdentGroupe), TAV_CHAMP(IdentRelationMatiereMEFGEP), TAV_CHAMP(OrdreRegroupement),
    TAV_CHAMP(OrdreDansRegroupement), TAV_CHAMP(OrdreDansReleve), TAV_CHAMP(VolumeHoraire),
    TAV_CHAMP(EstEnCoEnseignement), TAV_CHAMP(EstIssuDeCoEnseignement),
    TAV_CHAMP(VisibleDansReleve))

class TNetService : public TNetViVurType<TypeService, TypeNetService> {
    // Declares TNetViVur as the parent class, although the C++ base is the template built over the
    // article and the stored struct.
    TAV_CLASSE(TNetService, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Takes one stored row and fills one article; references that fail to translate are reported
    // through AErreurs.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetService &ANet,
                            TypeService &AArticle, uint8_t AFlag) override;
    // The only writing conversion for services. ANumero and AFlag are part of the inherited
    // signature and are not used by the implementation.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeService &AArticle,
                          TypeNetService &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Built on the template for older layouts and overrides the reading direction alone, so the
// articles it produces are the same type as those of TNetService.
class TNetServiceAvant27_0_0 : public TNetViVurTypeAncien<TypeService, TypeNetServiceAvant27_0_0> {
    TAV_CLASSE(TNetServiceAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Fills the same article type as the current reader, so the rest of the program need not know
    // which layout a base used.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetServiceAvant27_0_0 &ANet,
                            TypeService &AArticle, uint8_t AFlag) override;
};

// Stored in every base.
struct TInstanciateurService {
    // Chooses between the two classes by the version of ABase: 26 gives the older one, 27 the
    // current one.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
