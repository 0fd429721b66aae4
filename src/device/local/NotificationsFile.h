#pragma once

#include <filesystem>

#include "device/Notifications.h"

namespace device {

/// Keeps the schedule and the badge in a JSON file. Nothing on a desktop shows them once the game has ended.
class NotificationsFile final : public Notifications {
public:
    explicit NotificationsFile(std::filesystem::path file) : file_(std::move(file)) {}

    void Initialize() override;
    void Schedule(Notification notification) override;
    void CancelAll() override;
    const std::vector<Notification>& Scheduled() const override { return scheduled_; }
    int Badge() const override { return badge_; }
    void SetBadge(int badge) override;

private:
    void Save() const;

    std::filesystem::path file_;
    std::vector<Notification> scheduled_;
    int badge_ = 0;
};

}  // namespace device
